# Read by CTest at its start: one case "autoplay.seed.N" per seed, one
# "autoplay.finding.NAME" per kept finding (its answers played again) and
# the session's own checks, labelled "autoplay" (`ctest -L autoplay` runs
# only them). A failing session's replay is a fuzz case: kept under
# tests/fuzz/cases/, the fuzz run replays it.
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

# The session's own checks, on a short session.
add_test(autoplay.checks "${KD_AUTOPLAY}" --gtest_filter=Autoplay.NoticesA*)
set_tests_properties(autoplay.checks PROPERTIES LABELS autoplay TIMEOUT 300 COST 10)

# A kept finding's answers, played again on the game as it is now.
file(GLOB findings "${KD_AUTOPLAY_FINDINGS}/*.txt")
foreach(file IN LISTS findings)
  get_filename_component(name "${file}" NAME_WE)
  add_test(autoplay.finding.${name} "${KD_FUZZ}" --replay "${file}")
  set_tests_properties(autoplay.finding.${name} PROPERTIES LABELS autoplay TIMEOUT 400 COST 20)
endforeach()
