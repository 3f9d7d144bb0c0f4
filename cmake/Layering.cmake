# The core and the page code must never see a Qt header, directly or through another header.
# The check asks the compiler for every header a source pulls in, so an indirect include counts.
get_target_property(core_sources kitforge_core SOURCES)
get_target_property(page_sources kitforge_pages SOURCES)
get_target_property(res_sources kitforge_res SOURCES)
# Generated sources (the embedded icon) hold only data.
list(FILTER res_sources EXCLUDE REGEX "^${CMAKE_BINARY_DIR}")
get_target_property(framework_sources kitforge_framework SOURCES)
set(portable_framework_sources)
foreach(source IN LISTS framework_sources)
    if(NOT source MATCHES "/qt/")
        list(APPEND portable_framework_sources ${source})
    endif()
endforeach()

file(GLOB_RECURSE layered_headers CONFIGURE_DEPENDS
    ${PROJECT_SOURCE_DIR}/app/*.h ${PROJECT_SOURCE_DIR}/base/*.h ${PROJECT_SOURCE_DIR}/installer_files/*.h
    ${PROJECT_SOURCE_DIR}/options/*.h ${PROJECT_SOURCE_DIR}/settings/*.h
    ${PROJECT_SOURCE_DIR}/res/*.h ${PROJECT_SOURCE_DIR}/platform/*.h)

set(layering_stamp ${CMAKE_CURRENT_BINARY_DIR}/layering.stamp)
add_custom_command(OUTPUT ${layering_stamp}
    COMMAND ${CMAKE_COMMAND}
        -DCXX=${CMAKE_CXX_COMPILER} -DROOT=${PROJECT_SOURCE_DIR}
        "-DCORE_SOURCES=${core_sources}"
        "-DOTHER_SOURCES=${page_sources};${res_sources};${portable_framework_sources};${PROJECT_SOURCE_DIR}/app/main.cpp"
        -P ${PROJECT_SOURCE_DIR}/cmake/CheckLayering.cmake
    COMMAND ${CMAKE_COMMAND} -E touch ${layering_stamp}
    DEPENDS ${core_sources} ${page_sources} ${res_sources} ${portable_framework_sources} ${layered_headers}
            ${PROJECT_SOURCE_DIR}/cmake/CheckLayering.cmake
    COMMENT "Checking that no Qt header reaches the core or the pages"
    VERBATIM)
add_custom_target(check_layering DEPENDS ${layering_stamp})
add_dependencies(kitforge_core check_layering)
add_dependencies(kitforge_pages check_layering)
add_dependencies(kitforge_res check_layering)
