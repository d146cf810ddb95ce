# SPDX-License-Identifier: GPL-3.0-or-later
# The Windows installer's script, filled in with the build's version and maker; scripts/windows.sh
# runs makensis on it.
string(REPLACE "\"" "$\\\"" nsisMaker "${QINGSHU_MAKER}")
configure_file(${CMAKE_CURRENT_LIST_DIR}/qingshu.nsi.in ${CMAKE_BINARY_DIR}/qingshu.nsi @ONLY)
