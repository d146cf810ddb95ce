# SPDX-License-Identifier: GPL-3.0-or-later
# The Windows build: one self-contained executable against a static Qt and a static libcurl,
# with the C and C++ runtimes linked in, so nothing has to stand beside it.
# The version as Windows' resources and the installer spell it: four numbers.
set(QINGSHU_VERSION_COMMAS "${PROJECT_VERSION_MAJOR},${PROJECT_VERSION_MINOR},0,0")
set(QINGSHU_VERSION_QUAD "${PROJECT_VERSION_MAJOR}.${PROJECT_VERSION_MINOR}.0.0")

add_compile_definitions(UNICODE _UNICODE WIN32_LEAN_AND_MEAN NOMINMAX)
if(MINGW)
    add_link_options(-static -static-libgcc -static-libstdc++)
endif()
