#pragma once

#include <string_view>

namespace kitforge {

// Numbers shared by more than one dialog: the templates themselves, the program's icon, and the
// row of buttons that every wizard page carries along its bottom edge. A page's own controls are
// numbered in the header of its template. OK and Cancel are the framework's kIdOk and kIdCancel
// (platform/Notify.h), as the dialog's default handling answers to those numbers.

inline constexpr int IDC_BACK = 1000;
inline constexpr int IDC_NEXT = 1001;
inline constexpr int IDC_FINISH = 1061;

inline constexpr int IDD_OUTPUT_FOLDER = 1071;
inline constexpr int IDD_SOURCE_FOLDER = 1085;
inline constexpr int IDD_SETTINGS = 133;
inline constexpr int IDD_DIRECTORIES = 132;
inline constexpr int IDD_COMPONENTS = 129;
inline constexpr int IDD_ADD_SETTING = 1067;
inline constexpr int IDD_MESSAGE = 1084;

inline constexpr int IDI_PROGRAM = 128;

// Every template is laid out in dialog units of this font.
inline constexpr std::string_view kDialogFontName = "MS Sans Serif";
inline constexpr int kDialogPointSize = 8;

// All five wizard pages share one size, so a page can take the place of the one before it.
inline constexpr int kPageWidth = 388;
inline constexpr int kPageHeight = 202;

}  // namespace kitforge
