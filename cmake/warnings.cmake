# SPDX-License-Identifier: GPL-3.0-or-later
# One set of warnings for every target of the project; QINGSHU_WARNINGS_AS_ERRORS (on in the
# test script's builds) makes them errors.
option(QINGSHU_WARNINGS_AS_ERRORS "Treat compiler warnings as errors" OFF)

function(qingshu_warnings target)
    if(MSVC)
        target_compile_options(${target} PRIVATE /W4 $<$<BOOL:${QINGSHU_WARNINGS_AS_ERRORS}>:/WX>)
    else()
        target_compile_options(${target} PRIVATE -Wall -Wextra
            $<$<BOOL:${QINGSHU_WARNINGS_AS_ERRORS}>:-Werror>)
    endif()
endfunction()
