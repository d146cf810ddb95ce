# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian package, built from the release build by scripts/package.sh, and the files
# Debian's policy asks of it: the copyright in machine-readable form, the changelog and the
# manual page, both compressed with gzip -9n (no name, no time stamp: the same bytes on
# every build). Included once at the end of the top-level CMakeLists.txt.
# The changelog is installed as changelog.gz, not changelog.Debian.gz: the package is
# native (its version, project(VERSION), has no Debian revision), and Debian's policy
# (12.7) names a native package's changelog changelog.gz; lintian warns otherwise
# (wrong-name-for-changelog-of-native-package).
include(${CMAKE_CURRENT_LIST_DIR}/settings.cmake)

set(packagingOut ${CMAKE_CURRENT_BINARY_DIR}/packaging)
# The manual pages, in English, Simplified and Traditional Chinese, say what this build does
# about new versions (QINGSHU_UPDATE_CHECK).
if(QINGSHU_UPDATE_CHECK)
    set(manUpdateCheck_en "At start, and when asked from the About box, the program fetches a small text
file from its maker's site to see whether a newer version is published, and
offers to open the download page in the browser when there is one.")
    set(manUpdateCheck_zh_CN "程序在启动时以及在“关于”窗口中要求时，从作者的网站取回一个小文本文件，
查看是否发布了新版本；有新版本时提议在浏览器中打开下载页面。")
    set(manUpdateCheck_zh_TW "程式在啟動時以及在「關於」視窗中要求時，從作者的網站取回一個小文字檔，
查看是否發布了新版本；有新版本時提議在瀏覽器中開啟下載頁面。")
else()
    set(manUpdateCheck_en "This build does not look for new versions: it fetches nothing from the
network, and the About box's 检查更新 (check for updates) only says that the
check is off in this build.")
    set(manUpdateCheck_zh_CN "此版本不检查新版本：它不从网络取回任何东西，“关于”窗口中的检查更新只说明此版本未启用更新检查。")
    set(manUpdateCheck_zh_TW "此版本不檢查新版本：它不從網路取回任何東西，「關於」視窗中的檢查更新只說明此版本未啟用更新檢查。")
endif()
# Each page as man(1) finds it for its language: man1/ and <language>/man1/.
set(manPages)
foreach(language en zh_CN zh_TW)
    set(manUpdateCheck "${manUpdateCheck_${language}}")
    if(language STREQUAL "en")
        set(manSource ${CMAKE_CURRENT_LIST_DIR}/qingshu.1.in)
        set(manDir man1)
    else()
        set(manSource ${CMAKE_CURRENT_LIST_DIR}/qingshu.${language}.1.in)
        set(manDir ${language}/man1)
    endif()
    configure_file(${manSource} ${packagingOut}/${manDir}/qingshu.1 @ONLY)
    list(APPEND manPages ${manDir})
endforeach()
find_program(QINGSHU_GZIP gzip)
if(QINGSHU_GZIP)
    add_custom_command(OUTPUT ${packagingOut}/changelog.gz
        COMMAND sh -c "'${QINGSHU_GZIP}' -9n -c '${CMAKE_CURRENT_LIST_DIR}/changelog' > changelog.gz"
        DEPENDS ${CMAKE_CURRENT_LIST_DIR}/changelog
        WORKING_DIRECTORY ${packagingOut} VERBATIM)
    set(manArchives)
    foreach(manDir IN LISTS manPages)
        add_custom_command(OUTPUT ${packagingOut}/${manDir}/qingshu.1.gz
            COMMAND sh -c "'${QINGSHU_GZIP}' -9n -c qingshu.1 > qingshu.1.gz"
            DEPENDS ${packagingOut}/${manDir}/qingshu.1
            WORKING_DIRECTORY ${packagingOut}/${manDir} VERBATIM)
        list(APPEND manArchives ${packagingOut}/${manDir}/qingshu.1.gz)
        install(FILES ${packagingOut}/${manDir}/qingshu.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/${manDir})
    endforeach()
    add_custom_target(packagingdocs ALL DEPENDS ${packagingOut}/changelog.gz ${manArchives})
    install(FILES ${CMAKE_CURRENT_LIST_DIR}/copyright ${packagingOut}/changelog.gz
        DESTINATION ${CMAKE_INSTALL_DOCDIR})
endif()

set(CPACK_PACKAGE_NAME qingshu)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "${qingshuDeveloperName}")
set(CPACK_PACKAGE_CONTACT "${QINGSHU_PACKAGE_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${QINGSHU_PACKAGE_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
# The long description, its lines within 80 columns as lintian wants them.
set(CPACK_PACKAGE_DESCRIPTION "Qingshu (青枢) divides a classful IPv4 network into subnets: it shows
the subnet mask, the subnet and host bits, the largest numbers of subnets and
hosts and the list of every subnet, and saves them to a text report or a table.
Two side tools convert subnet masks and whole numbers between decimal and
binary. The interface speaks Simplified Chinese, Traditional Chinese and
English, following the desktop's language.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION net)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${QINGSHU_PACKAGE_HOMEPAGE}")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The debugging information goes into qingshu-dbgsym_<version>_<arch>.ddeb (found by the
# program's build id under /usr/lib/debug/.build-id) and the program in the package is
# stripped, by packaging/dbgsym.cmake: CPack's own debuginfo package (3.25) lists absolute
# paths in its md5sums and lacks the documentation Debian asks of every package.
set(CPACK_STRIP_FILES OFF)
set(CPACK_DEBIAN_DEBUGINFO_PACKAGE OFF)
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/dbgsym.cmake)

# What no link shows. Depends: CJK faces for the forms' fonts to fall back to (any one of
# three) and Qt's X11 platform plugin, loaded by name from the package that holds it on
# the building system; OpenSSL, which the transfer needs for https addresses.
# Recommends: Qt's Chinese catalogue (without it the program falls back to its built-in
# button texts) and xdg-utils, which opens the browser and the report.
set(runtimePackages "fonts-noto-cjk | fonts-wqy-microhei | fonts-wqy-zenhei")
set(recommendedPackages xdg-utils)
function(package_owning path fallback out)
    execute_process(COMMAND dpkg-query -S "${path}" OUTPUT_VARIABLE owner ERROR_QUIET
        RESULT_VARIABLE failed OUTPUT_STRIP_TRAILING_WHITESPACE)
    if(failed)
        set(${out} "${fallback}" PARENT_SCOPE)
    else()
        string(REGEX REPLACE "[:,].*" "" owner "${owner}")
        set(${out} "${owner}" PARENT_SCOPE)
    endif()
endfunction()
package_owning("${QT6_INSTALL_PREFIX}/${QT6_INSTALL_TRANSLATIONS}/qtbase_zh_CN.qm" qt6-translations-l10n owner)
list(PREPEND recommendedPackages ${owner})
package_owning("${QT6_INSTALL_PREFIX}/${QT6_INSTALL_PLUGINS}/platforms/libqxcb.so" "" owner)
if(owner AND NOT owner MATCHES "^libqt6gui") # Qt Gui's own package comes with the link
    list(APPEND runtimePackages ${owner})
endif()
if("${QINGSHU_HOME_URL};${QINGSHU_VERSION_URL};${QINGSHU_DOWNLOAD_URL}" MATCHES "https:")
    list(APPEND runtimePackages libssl3)
endif()
list(REMOVE_DUPLICATES runtimePackages)
list(REMOVE_DUPLICATES recommendedPackages)
string(REPLACE ";" ", " CPACK_DEBIAN_PACKAGE_DEPENDS "${runtimePackages}")
string(REPLACE ";" ", " CPACK_DEBIAN_PACKAGE_RECOMMENDS "${recommendedPackages}")
include(CPack)
