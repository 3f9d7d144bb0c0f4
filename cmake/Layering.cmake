# The build refuses a header that crosses a layer: see cmake/CheckLayering.cmake for the rules.
# The check asks the compiler for every header a source pulls in, so an indirect include counts.
# A target's sources with full paths: those given to add_library stay relative to its folder.
function(sources_of target out)
    get_target_property(sources ${target} SOURCES)
    get_target_property(folder ${target} SOURCE_DIR)
    set(full "")
    foreach(source IN LISTS sources)
        cmake_path(ABSOLUTE_PATH source BASE_DIRECTORY ${folder} OUTPUT_VARIABLE path)
        list(APPEND full ${path})
    endforeach()
    set(${out} ${full} PARENT_SCOPE)
endfunction()

sources_of(kitforge_base base_sources)
sources_of(kitforge_core core_sources)
sources_of(kitforge_pages page_sources)
sources_of(kitforge_res res_sources)
# Generated sources (the embedded icon) hold only data.
list(FILTER res_sources EXCLUDE REGEX "^${CMAKE_BINARY_DIR}")
sources_of(kitforge_system system_sources)
sources_of(kitforge_framework framework_sources)
set(driver_sources "")
if(TARGET kitforge_driver)
    sources_of(kitforge_driver driver_sources)
endif()
set(platform_sources ${system_sources} ${framework_sources} ${driver_sources})
# The framework's own portable code: what lies in platform/ itself, not in a backend's folder.
set(portable_platform_sources ${platform_sources})
list(FILTER portable_platform_sources EXCLUDE REGEX "^${PROJECT_SOURCE_DIR}/platform/[^/]+/")
set(portable_sources ${core_sources} ${page_sources} ${res_sources} ${portable_platform_sources}
    ${PROJECT_SOURCE_DIR}/app/main.cpp)
set(KITFORGE_PORTABLE_SOURCES ${base_sources} ${portable_sources})
# The core below the program: what lies in the subsystems' folders, not in app/.
set(subsystem_core_sources ${core_sources})
list(FILTER subsystem_core_sources EXCLUDE REGEX "^${PROJECT_SOURCE_DIR}/app/")
# Compiled for Windows too: the framework's names beside the Windows headers' macros.
set(KITFORGE_WINDOWS_CHECK_SOURCES ${PROJECT_SOURCE_DIR}/tests/layering/WindowsMacros.cpp)

file(GLOB_RECURSE layered_headers CONFIGURE_DEPENDS
    ${PROJECT_SOURCE_DIR}/app/*.h ${PROJECT_SOURCE_DIR}/base/*.h
    ${PROJECT_SOURCE_DIR}/installer_files/*.h ${PROJECT_SOURCE_DIR}/options/*.h
    ${PROJECT_SOURCE_DIR}/settings/*.h ${PROJECT_SOURCE_DIR}/res/*.h
    ${PROJECT_SOURCE_DIR}/platform/*.h)

set(layering_stamp ${CMAKE_CURRENT_BINARY_DIR}/layering.stamp)
add_custom_command(OUTPUT ${layering_stamp}
    COMMAND ${CMAKE_COMMAND}
        -DCXX=${CMAKE_CXX_COMPILER} -DROOT=${PROJECT_SOURCE_DIR}
        "-DPORTABLE_SOURCES=${portable_sources}"
        "-DPLATFORM_SOURCES=${platform_sources}"
        "-DBASE_SOURCES=${base_sources}"
        "-DCORE_SOURCES=${subsystem_core_sources}"
        -P ${PROJECT_SOURCE_DIR}/cmake/CheckLayering.cmake
    COMMAND ${CMAKE_COMMAND} -E touch ${layering_stamp}
    DEPENDS ${base_sources} ${portable_sources} ${platform_sources} ${layered_headers}
            ${PROJECT_SOURCE_DIR}/cmake/CheckLayering.cmake
    COMMENT "Checking that every include runs down the layers"
    VERBATIM)
add_custom_target(check_layering DEPENDS ${layering_stamp})
foreach(target kitforge_base kitforge_system kitforge_core kitforge_pages kitforge_res
               kitforge_framework kitforge_driver)
    if(TARGET ${target})
        add_dependencies(${target} check_layering)
    endif()
endforeach()
