# Compiles the portable sources (base, core, pages, resources and the framework's interface)
# with the Windows cross compiler, so that the Windows program builds on the same floor. Only
# the compiler's checks run: the Windows backend links them.
option(KITFORGE_WINDOWS_CHECK "Check that the portable sources compile for Windows" OFF)
if(NOT KITFORGE_WINDOWS_CHECK)
    return()
endif()

# The posix thread model: the default one lacks std::mutex and a complete std::future.
find_program(KITFORGE_MINGW_CXX x86_64-w64-mingw32-g++-posix REQUIRED)
set(windows_flags -std=c++20 -fsyntax-only -DUNICODE -D_UNICODE -I${PROJECT_SOURCE_DIR}
    -Wall -Wextra -Wpedantic -Wshadow -Wconversion -Wsign-conversion -Wold-style-cast
    -Wnon-virtual-dtor -Woverloaded-virtual)
if(KITFORGE_WERROR)
    list(APPEND windows_flags -Werror)
endif()

set(windows_stamps "")
foreach(source IN LISTS KITFORGE_PORTABLE_SOURCES KITFORGE_WINDOWS_CHECK_SOURCES)
    file(RELATIVE_PATH name ${PROJECT_SOURCE_DIR} ${source})
    set(stamp ${PROJECT_BINARY_DIR}/windows-check/${name}.stamp)
    # The compiler writes the headers it read, so a changed header checks its sources again.
    add_custom_command(OUTPUT ${stamp}
        COMMAND ${KITFORGE_MINGW_CXX} ${windows_flags} -MD -MF ${stamp}.d -MT ${stamp} ${source}
        COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
        DEPENDS ${source}
        DEPFILE ${stamp}.d
        COMMENT "Compiling ${name} for Windows"
        VERBATIM)
    list(APPEND windows_stamps ${stamp})
endforeach()
add_custom_target(check_windows_compile ALL DEPENDS ${windows_stamps})
