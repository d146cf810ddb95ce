# SPDX-License-Identifier: GPL-3.0-or-later
# Who packages the program, where its users read about it and report bugs, and its release
# history. Included by resources/ (the AppStream data) and by packaging/package.cmake (the
# Debian package), so both take them from here.
#
# packaging/changelog, in Debian's changelog format, is the one record of the releases: it
# is installed as /usr/share/doc/qingshu/changelog.gz and becomes the AppStream
# <releases>. Its newest entry must be project(VERSION) of the top-level CMakeLists.txt,
# dated on the day of QINGSHU_BUILD.

set(QINGSHU_PACKAGE_MAINTAINER "Qingshu developers <qingshu-devel@lists.sourceforge.net>"
    CACHE STRING "Maintainer of the Debian package, as Name <address>")
set(QINGSHU_PACKAGE_HOMEPAGE "https://qingshu.sourceforge.io/"
    CACHE STRING "Homepage of the Debian package and of the AppStream data")
set(QINGSHU_BUGTRACKER_URL "https://sourceforge.net/p/qingshu/tickets/"
    CACHE STRING "Where users report bugs (AppStream bugtracker)")
set(QINGSHU_SCREENSHOTS_URL ""
    CACHE STRING "Folder on the web holding docs/*.png, for the AppStream screenshots (empty: <QINGSHU_PACKAGE_HOMEPAGE>screenshots/)")
set(QINGSHU_DEVELOPER_ID "io.sourceforge.qingshu"
    CACHE STRING "AppStream developer id (reverse DNS of the developers' site)")

foreach(setting QINGSHU_PACKAGE_MAINTAINER QINGSHU_PACKAGE_HOMEPAGE QINGSHU_BUGTRACKER_URL QINGSHU_SCREENSHOTS_URL)
    if("${${setting}}" MATCHES "example\\.(com|org|net)")
        message(FATAL_ERROR "${setting} is a placeholder (${${setting}}): set a real address")
    endif()
endforeach()
if(NOT QINGSHU_PACKAGE_MAINTAINER MATCHES "^([^<>]+[^<> ]) <[^<>@ ]+@[^<>@ ]+>$")
    message(FATAL_ERROR "QINGSHU_PACKAGE_MAINTAINER must read Name <address>: ${QINGSHU_PACKAGE_MAINTAINER}")
endif()
set(qingshuDeveloperName "${CMAKE_MATCH_1}")
if(QINGSHU_SCREENSHOTS_URL)
    set(qingshuScreenshotsUrl "${QINGSHU_SCREENSHOTS_URL}")
else()
    set(qingshuScreenshotsUrl "${QINGSHU_PACKAGE_HOMEPAGE}screenshots/")
endif()
if(NOT qingshuScreenshotsUrl MATCHES "/$")
    string(APPEND qingshuScreenshotsUrl "/")
endif()

# The changelog as AppStream <release> elements: version, date (YYYY-MM-DD) and the
# entry's items as a list. Semicolons in the text are kept out of CMake's lists.
set(qingshuChangelog "${CMAKE_CURRENT_LIST_DIR}/changelog")
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${qingshuChangelog}")
file(READ "${qingshuChangelog}" text)
string(REPLACE ";" "<semicolon>" text "${text}")
string(REPLACE "\n" ";" lines "${text}")
set(months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
set(qingshuReleases "")
set(qingshuNewestVersion "")
set(qingshuNewestDate "")
set(items "")
set(item "")
macro(qingshu_end_item)
    if(NOT item STREQUAL "")
        string(REPLACE "&" "&amp;" item "${item}")
        string(REPLACE "<semicolon>" ";" item "${item}")
        string(REPLACE "<" "&lt;" item "${item}")
        string(REPLACE ">" "&gt;" item "${item}")
        string(APPEND items "          <li>${item}</li>\n")
        set(item "")
    endif()
endmacro()
foreach(line IN LISTS lines)
    if(line MATCHES "^qingshu \\(([^)]+)\\) ")
        set(version "${CMAKE_MATCH_1}")
        set(items "")
        set(item "")
    elseif(line MATCHES "^  \\* (.*)$")
        qingshu_end_item()
        set(item "${CMAKE_MATCH_1}")
    elseif(line MATCHES "^    +(.*)$")
        string(APPEND item " ${CMAKE_MATCH_1}")
    elseif(line MATCHES "^ -- .+>  [A-Z][a-z][a-z], ([0-9]?[0-9]) ([A-Z][a-z][a-z]) ([0-9][0-9][0-9][0-9]) ")
        qingshu_end_item()
        set(day "${CMAKE_MATCH_1}")
        set(year "${CMAKE_MATCH_3}")
        list(FIND months "${CMAKE_MATCH_2}" month)
        if(month LESS 0)
            message(FATAL_ERROR "packaging/changelog: bad month in: ${line}")
        endif()
        math(EXPR month "${month} + 1" OUTPUT_FORMAT DECIMAL)
        if(month LESS 10)
            set(month "0${month}")
        endif()
        if(day LESS 10)
            set(day "0${day}")
        endif()
        set(date "${year}-${month}-${day}")
        if(NOT qingshuNewestVersion)
            set(qingshuNewestVersion "${version}")
            set(qingshuNewestDate "${date}")
        endif()
        string(APPEND qingshuReleases "    <release version=\"${version}\" date=\"${date}\">\n"
            "      <description>\n        <ul>\n${items}        </ul>\n      </description>\n    </release>\n")
    endif()
endforeach()
# Only a package must match its changelog (scripts/package.sh stops on a mismatch); a test
# build of another version (-DQINGSHU_VERSION=1.9) is only warned.
if(NOT qingshuNewestVersion STREQUAL PROJECT_VERSION)
    message(WARNING "packaging/changelog: the newest entry is ${qingshuNewestVersion}, the project is ${PROJECT_VERSION}; scripts/package.sh refuses to package this build")
endif()
if(NOT qingshuNewestDate STREQUAL QINGSHU_RELEASE_DATE)
    message(FATAL_ERROR "packaging/changelog: the newest entry is dated ${qingshuNewestDate}, QINGSHU_BUILD is ${QINGSHU_BUILD}")
endif()
set(qingshuReleases "  <releases>\n${qingshuReleases}  </releases>")
