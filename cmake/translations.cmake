# SPDX-License-Identifier: GPL-3.0-or-later
# The program's translations: translations/qingshu_<language>.ts, compiled by lrelease into
# the target's resources as :/i18n/qingshu_<language>.qm, so that no catalogue can be missing
# at run time. Simplified Chinese is the source language and has no catalogue.
#
# With Qt's LinguistTools (Debian's qt6-tools-dev) this is qt_add_translations, and its
# lupdate target, named lupdate here, refreshes the .ts files from the sources. A cross
# build against a Qt without them (the static Qt of the Windows build) runs the building
# system's own lrelease and lupdate (Debian's qt6-l10n-tools) instead.
set(QINGSHU_LANGUAGES zh_TW en)

function(qingshu_add_translations target)
    set(tsFiles)
    foreach(language IN LISTS QINGSHU_LANGUAGES)
        list(APPEND tsFiles ${PROJECT_SOURCE_DIR}/translations/qingshu_${language}.ts)
    endforeach()
    # Everything lupdate reads: the program's sources and forms; arith has no texts.
    set(sourceDirs resources platform net report ui startup)
    set(sources)
    foreach(dir IN LISTS sourceDirs)
        file(GLOB_RECURSE found CONFIGURE_DEPENDS
            ${PROJECT_SOURCE_DIR}/${dir}/*.cpp ${PROJECT_SOURCE_DIR}/${dir}/*.h ${PROJECT_SOURCE_DIR}/${dir}/*.ui)
        list(APPEND sources ${found})
    endforeach()
    # Kept without line numbers, so a change of code elsewhere in a file changes no .ts file;
    # texts no longer in the sources are dropped rather than kept as obsolete.
    set(lupdateOptions -source-language zh_CN -locations none -no-obsolete -no-ui-lines -silent)

    if(NOT CMAKE_CROSSCOMPILING)
        find_package(Qt6 QUIET COMPONENTS LinguistTools)
    endif()
    if(TARGET Qt6::lrelease AND TARGET Qt6::lupdate)
        set(QT_GLOBAL_LUPDATE_TARGET lupdate)
        qt_add_translations(${target} TS_FILES ${tsFiles} RESOURCE_PREFIX /i18n SOURCES ${sources}
            INCLUDE_DIRECTORIES ${PROJECT_SOURCE_DIR} LUPDATE_OPTIONS ${lupdateOptions} LRELEASE_OPTIONS -silent)
        return()
    endif()

    set(hostBin /usr/lib/qt6/bin)
    if(QT_HOST_PATH)
        list(PREPEND hostBin ${QT_HOST_PATH}/lib/qt6/bin ${QT_HOST_PATH}/bin)
    endif()
    find_program(QINGSHU_LRELEASE lrelease HINTS ${hostBin} REQUIRED)
    find_program(QINGSHU_LUPDATE lupdate HINTS ${hostBin})
    set(qmDir ${CMAKE_CURRENT_BINARY_DIR}/i18n)
    set(qmFiles)
    foreach(ts IN LISTS tsFiles)
        get_filename_component(name ${ts} NAME_WE)
        add_custom_command(OUTPUT ${qmDir}/${name}.qm
            COMMAND ${QINGSHU_LRELEASE} -silent ${ts} -qm ${qmDir}/${name}.qm
            DEPENDS ${ts}
            VERBATIM)
        list(APPEND qmFiles ${qmDir}/${name}.qm)
    endforeach()
    qt_add_resources(${target} translations PREFIX /i18n BASE ${qmDir} FILES ${qmFiles})
    if(QINGSHU_LUPDATE)
        add_custom_target(lupdate
            COMMAND ${QINGSHU_LUPDATE} ${lupdateOptions} -I ${PROJECT_SOURCE_DIR} ${sources} -ts ${tsFiles}
            VERBATIM)
    endif()
endfunction()
