# SPDX-License-Identifier: GPL-3.0-or-later
# Build settings reach the C++ sources as string literals: each is escaped, so a quotation
# mark, a backslash or a line break in a setting neither breaks the build nor changes its text.

function(qingshu_cpp_string out text)
    string(REPLACE "\\" "\\\\" text "${text}")
    string(REPLACE "\"" "\\\"" text "${text}")
    string(REPLACE "\n" "\\n" text "${text}")
    string(REPLACE "\r" "\\r" text "${text}")
    set(${out} "${text}" PARENT_SCOPE)
endfunction()

# Writes siteconfig.h from template with the QINGSHU_* site settings as escaped literals.
function(qingshu_site_config template output)
    foreach(setting HOME_URL VERSION_URL DOWNLOAD_URL MAKER EMAIL)
        qingshu_cpp_string(site_${setting} "${QINGSHU_${setting}}")
    endforeach()
    if(QINGSHU_UPDATE_CHECK)
        set(site_UPDATE_CHECK true)
    else()
        set(site_UPDATE_CHECK false)
    endif()
    configure_file(${template} ${output} @ONLY)
endfunction()
