function(kitforge_warnings target)
    target_compile_options(${target} PRIVATE
        -Wall -Wextra -Wpedantic -Wshadow -Wconversion -Wsign-conversion -Wold-style-cast
        -Wnon-virtual-dtor -Woverloaded-virtual)
    if(WIN32 AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
        # GCC 12 for Windows misreads a literal prepended to a std::string as overlapping copies.
        target_compile_options(${target} PRIVATE -Wno-restrict)
    endif()
    if(KITFORGE_WERROR)
        target_compile_options(${target} PRIVATE -Werror)
    endif()
endfunction()
