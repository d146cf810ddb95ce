# SPDX-License-Identifier: GPL-3.0-or-later
# The layers of cmake/layers.txt, the one list of what each unit may use, turned into the
# targets' links, and the build step that checks every include against the same list.

set(qingshuLayersFile ${PROJECT_SOURCE_DIR}/cmake/layers.txt)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${qingshuLayersFile})
file(STRINGS ${qingshuLayersFile} qingshuLayerLines REGEX "^[^#]")
set(QINGSHU_LAYERS)
foreach(line IN LISTS qingshuLayerLines)
    if(NOT line MATCHES "^([^ ]+) +([^ :]+):(.*)$")
        message(FATAL_ERROR "cmake/layers.txt: expected '<folder> <target>: <units>', got '${line}'")
    endif()
    set(unit ${CMAKE_MATCH_1})
    set(QINGSHU_LAYER_TARGET_${unit} ${CMAKE_MATCH_2})
    string(REGEX MATCHALL "[^ ]+" QINGSHU_LAYER_USES_${unit} "${CMAKE_MATCH_3}")
    foreach(used IN LISTS QINGSHU_LAYER_USES_${unit})
        if(NOT used IN_LIST QINGSHU_LAYERS)
            message(FATAL_ERROR "cmake/layers.txt: ${unit} uses ${used}, which is not a unit above it")
        endif()
    endforeach()
    list(APPEND QINGSHU_LAYERS ${unit})
endforeach()

# The include check: run again whenever a source of a unit, the list or the check changes
# (a new file is seen at the next build through the glob), and first of all, as every
# unit's target depends on it.
find_package(Python3 REQUIRED COMPONENTS Interpreter)
set(qingshuLayerSources)
foreach(unit IN LISTS QINGSHU_LAYERS)
    file(GLOB_RECURSE unitSources CONFIGURE_DEPENDS
        ${PROJECT_SOURCE_DIR}/${unit}/*.h ${PROJECT_SOURCE_DIR}/${unit}/*.cpp ${PROJECT_SOURCE_DIR}/${unit}/*.in)
    list(APPEND qingshuLayerSources ${unitSources})
endforeach()
set(qingshuLayersChecked ${CMAKE_BINARY_DIR}/layers.checked)
add_custom_command(OUTPUT ${qingshuLayersChecked}
    COMMAND ${Python3_EXECUTABLE} ${PROJECT_SOURCE_DIR}/scripts/check-layers.py --quiet
    COMMAND ${CMAKE_COMMAND} -E touch ${qingshuLayersChecked}
    DEPENDS ${PROJECT_SOURCE_DIR}/scripts/check-layers.py ${qingshuLayersFile} ${qingshuLayerSources}
    COMMENT "Checking that every include follows cmake/layers.txt"
    VERBATIM)
add_custom_target(qingshu_layer_check DEPENDS ${qingshuLayersChecked})

# Called in a unit's folder once its target exists: links it to the units it may use, and
# makes its build wait for the include check.
function(qingshu_layer target)
    file(RELATIVE_PATH unit ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
    if(NOT unit IN_LIST QINGSHU_LAYERS OR NOT target STREQUAL QINGSHU_LAYER_TARGET_${unit})
        message(FATAL_ERROR "cmake/layers.txt has no line '${unit} ${target}:'")
    endif()
    set(usedTargets)
    foreach(used IN LISTS QINGSHU_LAYER_USES_${unit})
        list(APPEND usedTargets ${QINGSHU_LAYER_TARGET_${used}})
    endforeach()
    get_target_property(type ${target} TYPE)
    if(type STREQUAL "INTERFACE_LIBRARY")
        target_link_libraries(${target} INTERFACE ${usedTargets})
    else()
        target_link_libraries(${target} PUBLIC ${usedTargets})
        add_dependencies(${target} qingshu_layer_check)
    endif()
endfunction()
