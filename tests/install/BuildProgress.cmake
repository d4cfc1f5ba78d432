# scripts/play shows a build's progress through scripts/build-progress: one
# line per step reached (off a terminal), nothing for a build with nothing to do.
#   cmake -DSOURCE_DIR=<source folder> -DWORK_DIR=<scratch folder> -P BuildProgress.cmake

file(REMOVE_RECURSE "${WORK_DIR}")
file(MAKE_DIRECTORY "${WORK_DIR}")

function(expect_progress build_output expected why)
  file(WRITE "${WORK_DIR}/build.txt" "${build_output}")
  execute_process(COMMAND bash "${SOURCE_DIR}/scripts/build-progress"
    INPUT_FILE "${WORK_DIR}/build.txt" RESULT_VARIABLE status OUTPUT_VARIABLE shown ERROR_VARIABLE errors)
  if(NOT status EQUAL 0 OR NOT errors STREQUAL "" OR NOT shown STREQUAL "${expected}")
    message(FATAL_ERROR "${why}: status ${status}, shown:\n${shown}\nexpected:\n${expected}\nerrors:\n${errors}")
  endif()
endfunction()

string(CONCAT first_build
  "[  1%] Generating kdDatabase.sqlite\n"
  "[  1%] Building CXX object CMakeFiles/kdcore.dir/src/ui/Menu.cpp.o\n"
  "In file included from somewhere:\nwarning: a line the compiler wrote\n"
  "[ 50%] Building CXX object CMakeFiles/kdcore.dir/src/main.cpp.o\n"
  "[ 96%] Built target kdcore\n"
  "[100%] Linking CXX executable kestrevaldine\n"
  "[100%] Built target kestrevaldine\n")
expect_progress("${first_build}" "Building:   1%\nBuilding:  50%\nBuilding: 100%\n" "a first build: each new step once")
expect_progress("[ 50%] Built target kdcore\n[100%] Built target kestrevaldine\n" "" "a build with nothing to do")

file(REMOVE_RECURSE "${WORK_DIR}")
