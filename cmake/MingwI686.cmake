# Cross build for 32-bit Windows with Debian's mingw-w64. The posix thread model: the default
# one lacks std::mutex and a complete std::future.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR i686)

set(KITFORGE_MINGW_TRIPLET i686-w64-mingw32)
set(CMAKE_C_COMPILER ${KITFORGE_MINGW_TRIPLET}-gcc-posix)
set(CMAKE_CXX_COMPILER ${KITFORGE_MINGW_TRIPLET}-g++-posix)
set(CMAKE_RC_COMPILER ${KITFORGE_MINGW_TRIPLET}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${KITFORGE_MINGW_TRIPLET})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Linked statically, so that no runtime library of the compiler need lie beside the program.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++")
