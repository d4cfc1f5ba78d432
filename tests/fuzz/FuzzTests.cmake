# Read by CTest at its start: one test per generated fuzz case and one per
# kept case file. Each has the label "fuzz", so `ctest -L fuzz` runs only
# these and `ctest -LE fuzz` everything else.
#   KD_FUZZ_CASES  how many generated cases (the build's default otherwise)
#   KD_FUZZ_FIRST  the number of the first one (1)
set(count ${KD_FUZZ_DEFAULT_CASES})
if(DEFINED ENV{KD_FUZZ_CASES})
  set(count $ENV{KD_FUZZ_CASES})
endif()
set(first 1)
if(DEFINED ENV{KD_FUZZ_FIRST})
  set(first $ENV{KD_FUZZ_FIRST})
endif()

# A case plays at most two runs of at most 180 s each.
if(count GREATER 0)
  math(EXPR last "${first} + ${count} - 1")
  foreach(n RANGE ${first} ${last})
    add_test(fuzz.case.${n} "${KD_FUZZ}" --case ${n})
    set_tests_properties(fuzz.case.${n} PROPERTIES LABELS fuzz TIMEOUT 400 COST 20)
  endforeach()
endif()

file(GLOB kept "${KD_FUZZ_CASE_FOLDER}/*.txt")
foreach(file IN LISTS kept)
  get_filename_component(name "${file}" NAME_WE)
  add_test(fuzz.replay.${name} "${KD_FUZZ}" --replay "${file}")
  set_tests_properties(fuzz.replay.${name} PROPERTIES LABELS fuzz TIMEOUT 400 COST 20)
endforeach()
