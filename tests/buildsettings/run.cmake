# SPDX-License-Identifier: GPL-3.0-or-later
# cmake -DSOURCE=<repository> -DBINARY=<scratch directory> -P run.cmake: configures, builds
# and runs the build-settings check; fails when any step fails.
execute_process(COMMAND ${CMAKE_COMMAND} -S ${SOURCE}/tests/buildsettings -B ${BINARY} -G Ninja
    -DQINGSHU_SOURCE_DIR=${SOURCE} RESULT_VARIABLE configured)
if(NOT configured EQUAL 0)
    message(FATAL_ERROR "configuring with quoted settings failed")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} --build ${BINARY} RESULT_VARIABLE built)
if(NOT built EQUAL 0)
    message(FATAL_ERROR "building with quoted settings failed")
endif()
execute_process(COMMAND ${BINARY}/check RESULT_VARIABLE checked)
if(NOT checked EQUAL 0)
    message(FATAL_ERROR "the settings did not read back as set")
endif()
