# Runs CheckLayers.cmake on small trees, one include line each, and fails
# when it passes an include that leaves the layers or fails one that keeps to them.
# Run as: cmake -DCHECK=<CheckLayers.cmake> -DWORK_DIR=<scratch folder> -P CheckLayersTest.cmake
#
# Each case: the include line written into src/ships/Probe.cpp, then what the
# check must say ("pass", or a piece of its message).
set(cases
  "#include \"platform/Random.h\"|pass"
  "#include \"../platform/Random.h\"|pass"
  "#include <platform/Random.h>|pass"
  "#include \"Hull.h\"|pass"
  "#include \"./Hull.h\"|pass"
  "#include <vector>|pass"
  "#include <sqlite3.h>|pass"
  "#include \"sqlite3.h\"|pass"
  "#include \"game/GameLoop.h\"|includes a header from game: #include \"game/GameLoop.h\""
  "#include \"../game/GameLoop.h\"|includes a header from game: #include \"../game/GameLoop.h\""
  "#include <game/GameLoop.h>|includes a header from game: #include <game/GameLoop.h>"
  "  #  include   <game/GameLoop.h>|includes a header from game"
  "#include \"../ships/../game/GameLoop.h\"|includes a header from game"
  "#include \"Top.h\"|includes src/Top.h, which is in no layer"
  "#include \"../Top.h\"|includes src/Top.h, which is in no layer"
  "#include \"../../tests/Fixture.h\"|includes tests/Fixture.h, which is in no layer"
  "#include \"../game/Missing.h\"|includes a header that does not exist"
  "#include PROBE_HEADER|has an include the check cannot read")

set(failed "")
foreach(entry ${cases})
  string(REGEX MATCH "^[^|]*" line "${entry}")
  string(REGEX REPLACE "^[^|]*\\|" "" expected "${entry}")
  set(tree "${WORK_DIR}/layer-case")
  file(REMOVE_RECURSE "${tree}")
  foreach(header src/platform/Random.h src/ships/Hull.h src/game/GameLoop.h src/Top.h tests/Fixture.h)
    file(WRITE "${tree}/${header}" "#pragma once\n")
  endforeach()
  file(WRITE "${tree}/src/main.cpp" "#include \"game/GameLoop.h\"\n#include \"Top.h\"\n")
  file(WRITE "${tree}/src/ships/Probe.cpp" "#include \"ships/Hull.h\"\n\n${line}\n")
  execute_process(COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${tree}/src -DLAYERS=platform,ships,game -P ${CHECK}
    RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
  if(expected STREQUAL "pass")
    if(NOT result EQUAL 0)
      list(APPEND failed "[${line}] should pass, and the check said:\n${output}")
    endif()
  else()
    string(FIND "${output}" "src/ships/Probe.cpp" named)
    string(FIND "${output}" "${expected}" found)
    if(result EQUAL 0 OR named EQUAL -1 OR found EQUAL -1)
      list(APPEND failed "[${line}] should fail with \"${expected}\", and the check said (${result}):\n${output}")
    endif()
  endif()
endforeach()
file(REMOVE_RECURSE "${WORK_DIR}/layer-case")
if(failed)
  list(JOIN failed "\n" text)
  message(NOTICE "${text}")
  message(FATAL_ERROR "The layer check misplaced an include.")
endif()
