# Read by CTest at its start: one case "autoplay.seed.N" per seed, and one
# "autoplay.replay.NAME" per kept session in cases/, labelled "autoplay"
# (`ctest -L autoplay` runs only them).
#   KD_AUTOPLAY_SEEDS   the seeds: "3;17;29", "3,17,29" or a range "100-120"
#   KD_AUTOPLAY_TURNS   game-menu turns per session (150)
set(seeds "${KD_AUTOPLAY_DEFAULT_SEEDS}")
if(DEFINED ENV{KD_AUTOPLAY_SEEDS})
  set(seeds "$ENV{KD_AUTOPLAY_SEEDS}")
endif()
string(REPLACE "," ";" seeds "${seeds}")
if(seeds MATCHES "^([0-9]+)-([0-9]+)$")
  set(first ${CMAKE_MATCH_1})
  set(last ${CMAKE_MATCH_2})
  set(seeds "")
  foreach(n RANGE ${first} ${last})
    list(APPEND seeds ${n})
  endforeach()
endif()
set(turns 150)
if(DEFINED ENV{KD_AUTOPLAY_TURNS})
  set(turns $ENV{KD_AUTOPLAY_TURNS})
endif()

# A session is bounded at 240 s of play (KD_AUTOPLAY_SECONDS) plus one
# screen's wait.
foreach(seed IN LISTS seeds)
  add_test(autoplay.seed.${seed} "${KD_AUTOPLAY}" --gtest_filter=Autoplay.PlaysASessionWithoutAFault)
  set_tests_properties(autoplay.seed.${seed} PROPERTIES LABELS autoplay TIMEOUT 400 COST 30
    ENVIRONMENT "KD_AUTOPLAY_SEED=${seed};KD_AUTOPLAY_TURNS=${turns}")
endforeach()

# Every kept session under cases/ replays as "autoplay.replay.<name>".
file(GLOB kept "${KD_AUTOPLAY_CASE_FOLDER}/*.txt")
foreach(file IN LISTS kept)
  get_filename_component(name "${file}" NAME_WE)
  add_test(autoplay.replay.${name} "${KD_AUTOPLAY}" --gtest_filter=Autoplay.ReplaysAKeptSessionWithoutAFault)
  set_tests_properties(autoplay.replay.${name} PROPERTIES LABELS autoplay TIMEOUT 400 COST 30
    ENVIRONMENT "KD_AUTOPLAY_REPLAY=${file}")
endforeach()
