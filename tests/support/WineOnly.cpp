#include "tests/support/WineOnly.h"

#if defined(_WIN32)
#include <windows.h>
#endif

namespace kitforge::test {

// Wine's ntdll exports its version; that of Windows does not.
bool RunsUnderWine() {
#if defined(_WIN32)
    HMODULE ntdll = ::GetModuleHandleW(L"ntdll.dll");
    return ntdll != nullptr && ::GetProcAddress(ntdll, "wine_get_version") != nullptr;
#else
    return false;
#endif
}

}  // namespace kitforge::test
