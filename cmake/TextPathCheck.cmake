# Refuses a std::filesystem::path made from or joined with a std::string or std::string_view in
# the portable sources (cmake/CheckTextPaths.cmake): on Windows such a path reads the program's
# UTF-8 text in the ANSI code page. Checked with the Windows compile check, by clang-query.
if(NOT KITFORGE_WINDOWS_CHECK)
    return()
endif()

find_program(KITFORGE_CLANG_QUERY clang-query REQUIRED)
set(text_path_stamps "")
foreach(source IN LISTS KITFORGE_PORTABLE_SOURCES)
    file(RELATIVE_PATH name ${PROJECT_SOURCE_DIR} ${source})
    set(stamp ${PROJECT_BINARY_DIR}/text-path-check/${name}.stamp)
    add_custom_command(OUTPUT ${stamp}
        COMMAND ${CMAKE_COMMAND} -DCLANG_QUERY=${KITFORGE_CLANG_QUERY}
            -DROOT=${PROJECT_SOURCE_DIR} -DSOURCE=${source} -DSTAMP=${stamp}
            -P ${PROJECT_SOURCE_DIR}/cmake/CheckTextPaths.cmake
        DEPENDS ${source} ${layered_headers} ${PROJECT_SOURCE_DIR}/cmake/CheckTextPaths.cmake
            ${PROJECT_SOURCE_DIR}/cmake/TextPaths.query
        COMMENT "Checking the paths that ${name} makes of texts"
        VERBATIM)
    list(APPEND text_path_stamps ${stamp})
endforeach()
add_custom_target(check_text_paths ALL DEPENDS ${text_path_stamps})
