# SPDX-License-Identifier: GPL-3.0-or-later
# Run by CPack after it has installed the files into its staging folder and before it makes
# the package (CPACK_PRE_BUILD_SCRIPTS): moves the debugging information of every program
# into qingshu-dbgsym_<version>_<arch>.ddeb, as Debian's dh_strip does, and strips the
# programs the main package holds.
#   - the debugging information, its sections compressed, goes to
#     /usr/lib/debug/.build-id/<first two hex digits>/<rest>.debug, where gdb looks for it
#     by the program's build id, and the program gets a .gnu_debuglink to it;
#   - the program is stripped of unneeded symbols and of the .comment section;
#   - the dbgsym package depends on this very version of the package, lists the build ids
#     and shares its documentation folder (a link to /usr/share/doc/qingshu).
find_program(objcopy NAMES objcopy REQUIRED)
find_program(readelf NAMES readelf REQUIRED)
find_program(dpkgDeb NAMES dpkg-deb REQUIRED)
find_program(dpkg NAMES dpkg REQUIRED)

set(stage "${CPACK_TEMPORARY_DIRECTORY}")
set(dbgsym "${CPACK_TOPLEVEL_DIRECTORY}/dbgsym")
file(REMOVE_RECURSE "${dbgsym}")
# The program and its helper (the update check's transfer).
file(GLOB programs LIST_DIRECTORIES false "${stage}/usr/bin/*" "${stage}/usr/libexec/qingshu/*")
set(buildIds "")
foreach(program IN LISTS programs)
    execute_process(COMMAND env LC_ALL=C ${readelf} -n "${program}" OUTPUT_VARIABLE notes COMMAND_ERROR_IS_FATAL ANY)
    if(NOT notes MATCHES "Build ID: ([0-9a-f][0-9a-f])([0-9a-f]+)")
        message(FATAL_ERROR "dbgsym: ${program} has no build id")
    endif()
    list(APPEND buildIds "${CMAKE_MATCH_1}${CMAKE_MATCH_2}")
    set(debugFile "usr/lib/debug/.build-id/${CMAKE_MATCH_1}/${CMAKE_MATCH_2}.debug")
    file(MAKE_DIRECTORY "${dbgsym}/root/usr/lib/debug/.build-id/${CMAKE_MATCH_1}")
    execute_process(COMMAND ${objcopy} --only-keep-debug --compress-debug-sections "${program}" "${dbgsym}/root/${debugFile}"
        COMMAND_ERROR_IS_FATAL ANY)
    file(CHMOD "${dbgsym}/root/${debugFile}" FILE_PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
    execute_process(COMMAND ${objcopy} --strip-unneeded --remove-section=.comment --remove-section=.note "${program}"
        COMMAND_ERROR_IS_FATAL ANY)
    execute_process(COMMAND ${objcopy} "--add-gnu-debuglink=${dbgsym}/root/${debugFile}" "${program}"
        COMMAND_ERROR_IS_FATAL ANY)
endforeach()
if(NOT buildIds)
    message(FATAL_ERROR "dbgsym: no program in ${stage}/usr/bin")
endif()

file(MAKE_DIRECTORY "${dbgsym}/root/usr/share/doc" "${dbgsym}/root/DEBIAN")
file(CREATE_LINK qingshu "${dbgsym}/root/usr/share/doc/qingshu-dbgsym" SYMBOLIC)
execute_process(COMMAND ${dpkg} --print-architecture OUTPUT_VARIABLE arch OUTPUT_STRIP_TRAILING_WHITESPACE
    COMMAND_ERROR_IS_FATAL ANY)
execute_process(COMMAND du -sk --apparent-size "${dbgsym}/root/usr" OUTPUT_VARIABLE size COMMAND_ERROR_IS_FATAL ANY)
string(REGEX MATCH "^[0-9]+" size "${size}")
list(JOIN buildIds " " buildIds)
set(version "${CPACK_PACKAGE_VERSION}")
file(WRITE "${dbgsym}/root/DEBIAN/control" "Package: qingshu-dbgsym
Source: qingshu
Version: ${version}
Auto-Built-Package: debug-symbols
Architecture: ${arch}
Maintainer: ${CPACK_DEBIAN_PACKAGE_MAINTAINER}
Installed-Size: ${size}
Depends: qingshu (= ${version})
Section: debug
Priority: optional
Description: debug symbols for qingshu
Build-Ids: ${buildIds}
")
file(GLOB_RECURSE debugFiles RELATIVE "${dbgsym}/root" "${dbgsym}/root/usr/lib/*")
set(md5sums "")
foreach(file IN LISTS debugFiles)
    file(MD5 "${dbgsym}/root/${file}" sum)
    string(APPEND md5sums "${sum}  ${file}\n")
endforeach()
file(WRITE "${dbgsym}/root/DEBIAN/md5sums" "${md5sums}")
file(MAKE_DIRECTORY "${CPACK_PACKAGE_DIRECTORY}")
execute_process(COMMAND ${dpkgDeb} --root-owner-group -Zxz --build "${dbgsym}/root"
    "${CPACK_PACKAGE_DIRECTORY}/qingshu-dbgsym_${version}_${arch}.ddeb" OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
message(STATUS "dbgsym: ${CPACK_PACKAGE_DIRECTORY}/qingshu-dbgsym_${version}_${arch}.ddeb")
