#pragma once

// <windows.h> turns the names of its functions that take text into macros for the wide ("W")
// or the narrow ("A") function, as UNICODE chooses. A few framework members share such a name.
// Their headers suspend the macro around the class (push_macro, undef, pop_macro), so the member
// is declared, defined and called under its own name in every translation unit, with or without
// <windows.h>. Where the macro was defined, the class also has an inline member under the
// macro's spelling that forwards to the real one: a call the macro renamed still reaches the
// framework.
#ifdef UNICODE
#define KITFORGE_WINDOWS_SPELLING(name) name##W
#else
#define KITFORGE_WINDOWS_SPELLING(name) name##A
#endif
