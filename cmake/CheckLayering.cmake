# Usage: cmake -DCXX=... -DROOT=... [-DPORTABLE_SOURCES=a;b] [-DPLATFORM_SOURCES=c;d]
#              [-DBASE_SOURCES=e;f] [-DCORE_SOURCES=g;h] -P CheckLayering.cmake
# Asks the compiler for every header a source reaches, so an indirect include counts, and fails
#   - when a portable source (core, pages, resources, the framework's interface) reaches a header
#     that is not the C++ standard library's or the project's own, or one of a backend's
#     (platform/<backend>/): Qt, POSIX and Windows headers stay behind the framework;
#   - when a platform source, a backend's included, reaches a project header outside platform/
#     and base/: the framework is the floor and knows nothing of the program above it;
#   - when a base source reaches a project header outside base/;
#   - when a core source outside app/ reaches a header of app/: the core takes what it works on
#     in parameters, and only the pages touch the wizard's shared objects.

cmake_policy(VERSION 3.25)

set(standard_headers
    algorithm any array atomic barrier bit bitset cassert cctype cerrno cfloat charconv chrono
    cinttypes climits clocale cmath codecvt compare complex concepts condition_variable coroutine
    csetjmp csignal cstdarg cstddef cstdint cstdio cstdlib cstring ctime cuchar cwchar cwctype
    deque exception execution expected filesystem format forward_list fstream functional future
    initializer_list iomanip ios iosfwd iostream istream iterator latch limits list locale map
    memory memory_resource mutex new numbers numeric optional ostream queue random ranges ratio
    regex scoped_allocator semaphore set shared_mutex source_location span sstream stack
    stdexcept stop_token streambuf string string_view syncstream system_error thread tuple
    type_traits typeindex typeinfo unordered_map unordered_set utility valarray variant vector
    version)

function(project_headers_of source out)
    execute_process(
        COMMAND ${CXX} -std=c++20 -I${ROOT} -M -MG ${source}
        OUTPUT_VARIABLE deps ERROR_VARIABLE errors RESULT_VARIABLE rc)
    if(NOT rc EQUAL 0)
        message(FATAL_ERROR "Cannot list the headers of ${source}:\n${errors}")
    endif()
    string(REPLACE "\\\n" " " deps "${deps}")
    string(REGEX REPLACE "[ \n]+" ";" deps "${deps}")
    set(files ${source})
    foreach(dep IN LISTS deps)
        if(dep MATCHES "^${ROOT}/.*\\.(h|cpp)$")
            list(APPEND files ${dep})
        endif()
    endforeach()
    list(REMOVE_DUPLICATES files)
    set(${out} ${files} PARENT_SCOPE)
endfunction()

# The project headers that a source reaches, without the source itself: where a source lies
# is the build's choice, what it includes is its own.
function(reached_headers_of source out)
    project_headers_of(${source} files)
    list(REMOVE_ITEM files ${source})
    set(${out} ${files} PARENT_SCOPE)
endfunction()

# The headers a file names in angle brackets that the standard library does not have.
function(foreign_headers_in file out)
    file(STRINGS ${file} lines REGEX "^[ \t]*#[ \t]*include[ \t]*<")
    set(foreign "")
    foreach(line IN LISTS lines)
        string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*<([^>]*)>.*" "\\1" header "${line}")
        if(NOT header IN_LIST standard_headers)
            list(APPEND foreign ${header})
        endif()
    endforeach()
    set(${out} ${foreign} PARENT_SCOPE)
endfunction()

function(relative file out)
    file(RELATIVE_PATH path ${ROOT} ${file})
    set(${out} ${path} PARENT_SCOPE)
endfunction()

set(failures "")
# Many sources reach one header: each file's own includes are read once, for the first of them.
set(scanned "")
foreach(source IN LISTS PORTABLE_SOURCES)
    project_headers_of(${source} files)
    foreach(file IN LISTS files)
        relative(${file} path)
        if(path MATCHES "^platform/[^/]+/")
            string(APPEND failures "${source} reaches the backend header ${path}\n")
        endif()
        if(file IN_LIST scanned)
            continue()
        endif()
        list(APPEND scanned ${file})
        foreign_headers_in(${file} foreign)
        foreach(header IN LISTS foreign)
            string(APPEND failures "${source} reaches the system header <${header}> in ${path}\n")
        endforeach()
    endforeach()
endforeach()
# Appends to failures each project header that a source of sources reaches on the refused side
# of pattern, as "<source> reaches <header> <where>": with side OUTSIDE a header that pattern
# does not match is refused, with side INSIDE one that it matches.
function(refuse_reached sources side pattern where)
    foreach(source IN LISTS sources)
        reached_headers_of(${source} files)
        foreach(file IN LISTS files)
            relative(${file} path)
            set(found OUTSIDE)
            if(path MATCHES "${pattern}")
                set(found INSIDE)
            endif()
            if(found STREQUAL side)
                string(APPEND failures "${source} reaches ${path} ${where}\n")
            endif()
        endforeach()
    endforeach()
    set(failures "${failures}" PARENT_SCOPE)
endfunction()

refuse_reached("${PLATFORM_SOURCES}" OUTSIDE "^(platform|base)/" "above the framework")
refuse_reached("${BASE_SOURCES}" OUTSIDE "^base/" "above the base")
refuse_reached("${CORE_SOURCES}" INSIDE "^app/" "from the core")
if(failures)
    # Printed unwrapped, one failure a line, before the error that stops the build.
    message(NOTICE "${failures}")
    message(FATAL_ERROR "Layering violated: see the lines above")
endif()
