# Installs the built game the way a distribution package is made (a staged
# root through DESTDIR, prefix /usr), then plays the installed program from
# folders that hold no databases, as a player starting it from a menu would.
#   cmake -DBUILD_DIR=<build folder> -DWORK_DIR=<scratch folder> -P InstallRun.cmake

file(REMOVE_RECURSE "${WORK_DIR}")
file(MAKE_DIRECTORY "${WORK_DIR}/elsewhere")
set(root "${WORK_DIR}/root")
set(game "${root}/usr/bin/kestrevaldine")
set(shared "${root}/usr/share/kestrevaldine")

execute_process(
  COMMAND "${CMAKE_COMMAND}" -E env "DESTDIR=${root}" "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix /usr
  RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "cmake --install failed (${status}):\n${output}")
endif()
foreach(file "${game}" "${shared}/kdDatabase.sqlite" "${shared}/kdSave.sqlite")
  if(NOT EXISTS "${file}")
    message(FATAL_ERROR "not installed: ${file}")
  endif()
endforeach()

file(WRITE "${WORK_DIR}/quit.txt" "3\n")

# Plays the installed game on "3\n" in folder with the given environment
# settings on top of a clean play-folder environment; it must show the main
# menu and end well.
function(play_installed folder)
  execute_process(
    COMMAND "${CMAKE_COMMAND}" -E env --unset=KD_PLAY_DIR --unset=XDG_DATA_HOME "HOME=${WORK_DIR}/home"
      KD_SEED=1 KD_NO_WAIT=1 ${ARGN} "${game}"
    WORKING_DIRECTORY "${folder}"
    INPUT_FILE "${WORK_DIR}/quit.txt"
    RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE errors)
  if(NOT status EQUAL 0 OR NOT errors STREQUAL "" OR NOT output MATCHES "1\\) New Game\n2\\) Continue Game\n3\\) Quit")
    message(FATAL_ERROR "the installed game in ${folder} ${ARGN} ended with ${status}\nstdout:\n${output}\nstderr:\n${errors}")
  endif()
endfunction()

function(expect_same file expected why)
  execute_process(COMMAND "${CMAKE_COMMAND}" -E compare_files "${file}" "${expected}" RESULT_VARIABLE differs)
  if(differs)
    message(FATAL_ERROR "${why}: ${file} is not ${expected}")
  endif()
endfunction()

# A first start makes the play folder under the home folder.
set(play "${WORK_DIR}/home/.local/share/kestrevaldine")
play_installed("${WORK_DIR}/elsewhere")
expect_same("${play}/kdDatabase.sqlite" "${shared}/kdDatabase.sqlite" "the content is copied")
expect_same("${play}/kdSave.sqlite" "${shared}/kdSave.sqlite" "the empty save is copied")

# Later starts refresh the content and keep the player's save.
file(WRITE "${play}/kdDatabase.sqlite" "old content")
file(WRITE "${play}/kdSave.sqlite" "the player's game")
play_installed("${WORK_DIR}/elsewhere")
expect_same("${play}/kdDatabase.sqlite" "${shared}/kdDatabase.sqlite" "the content is refreshed")
file(READ "${play}/kdSave.sqlite" save)
if(NOT save STREQUAL "the player's game")
  message(FATAL_ERROR "the saved game was replaced")
endif()

# XDG_DATA_HOME and KD_PLAY_DIR move the play folder.
play_installed("${WORK_DIR}/elsewhere" "XDG_DATA_HOME=${WORK_DIR}/data")
expect_same("${WORK_DIR}/data/kestrevaldine/kdDatabase.sqlite" "${shared}/kdDatabase.sqlite" "XDG_DATA_HOME")
play_installed("${WORK_DIR}/elsewhere" "XDG_DATA_HOME=${WORK_DIR}/data2" "KD_PLAY_DIR=${WORK_DIR}/mine")
expect_same("${WORK_DIR}/mine/kdSave.sqlite" "${shared}/kdSave.sqlite" "KD_PLAY_DIR")
if(EXISTS "${WORK_DIR}/data2")
  message(FATAL_ERROR "KD_PLAY_DIR comes before XDG_DATA_HOME")
endif()

# A folder with its own reference database is played in as it is.
file(MAKE_DIRECTORY "${WORK_DIR}/own")
file(COPY "${shared}/kdDatabase.sqlite" DESTINATION "${WORK_DIR}/own")
play_installed("${WORK_DIR}/own" "KD_PLAY_DIR=${WORK_DIR}/unused")
if(EXISTS "${WORK_DIR}/unused")
  message(FATAL_ERROR "a folder holding the reference database needs no play folder")
endif()

file(REMOVE_RECURSE "${WORK_DIR}")
