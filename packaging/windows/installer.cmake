# SPDX-License-Identifier: GPL-3.0-or-later
# The Windows installer's script, filled in with the build's version, maker, icon and plan-file
# type, and the licence as Windows' text files have it (CR LF); scripts/windows.sh runs
# makensis on the script and puts LICENSE.txt into the zip.
set(QINGSHU_PLAN_EXTENSION ".qsplan" CACHE STRING
    "The extension of the planner's plan files, which the Windows installer opens with the program")
set(QINGSHU_PLAN_MIME_TYPE "application/x-qingshu-plan" CACHE STRING
    "The media type of the planner's plan files (their Content Type under Windows)")
if(NOT QINGSHU_PLAN_EXTENSION MATCHES "^\\.[A-Za-z0-9]+$")
    message(FATAL_ERROR "QINGSHU_PLAN_EXTENSION must be a dot and letters or digits, not \"${QINGSHU_PLAN_EXTENSION}\"")
endif()
if(NOT QINGSHU_PLAN_MIME_TYPE MATCHES "^[a-z]+/[A-Za-z0-9.+-]+$")
    message(FATAL_ERROR "QINGSHU_PLAN_MIME_TYPE must be a media type such as application/x-name, not \"${QINGSHU_PLAN_MIME_TYPE}\"")
endif()

string(REPLACE "\"" "$\\\"" nsisMaker "${QINGSHU_MAKER}")
set(QINGSHU_ICON "${PROJECT_SOURCE_DIR}/resources/icons/qingshu.ico")
configure_file(${CMAKE_CURRENT_LIST_DIR}/qingshu.nsi.in ${CMAKE_BINARY_DIR}/qingshu.nsi @ONLY)

file(READ ${PROJECT_SOURCE_DIR}/LICENSE licence)
string(REPLACE "\r\n" "\n" licence "${licence}")
string(REPLACE "\n" "\r\n" licence "${licence}")
file(WRITE ${CMAKE_BINARY_DIR}/LICENSE.txt "${licence}")
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/LICENSE)
