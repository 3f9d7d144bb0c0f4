# Usage: cmake -DCLANG_QUERY=... -DROOT=... -DSOURCE=... [-DSTAMP=...] -P CheckTextPaths.cmake
# Fails when the source, or a project header it reaches, makes a std::filesystem::path from a
# std::string or std::string_view or joins one onto a path (cmake/TextPaths.query): the
# program's texts are UTF-8, and only PathFromText makes a path of one on every system. Touches
# STAMP when the source passes.

cmake_policy(VERSION 3.25)

# Portable code reaches only the standard library and the project's headers.
execute_process(
    COMMAND ${CLANG_QUERY} -f ${ROOT}/cmake/TextPaths.query ${SOURCE} -- -std=c++20 -I${ROOT}
    OUTPUT_VARIABLE output ERROR_VARIABLE errors RESULT_VARIABLE rc)
if(NOT rc EQUAL 0 OR errors MATCHES "error:")
    message(FATAL_ERROR "Cannot examine ${SOURCE}:\n${errors}")
endif()
string(REGEX MATCHALL "[^\n]*: note: \"root\" binds here" notes "${output}")
set(failures "")
foreach(note IN LISTS notes)
    string(REGEX REPLACE ": note: \"root\" binds here$" "" place "${note}")
    string(REPLACE "${ROOT}/" "" place "${place}")
    list(APPEND failures "${place}")
endforeach()
if(failures)
    list(REMOVE_DUPLICATES failures)
    list(SORT failures COMPARE NATURAL)
    list(JOIN failures "\n" places)
    message(NOTICE "${places}")
    message(FATAL_ERROR "A std::filesystem::path is made from a std::string or std::string_view at "
        "the places above: on Windows it would read the UTF-8 text in the ANSI code page; "
        "make the path with PathFromText")
endif()
if(STAMP)
    file(TOUCH ${STAMP})
endif()
