#include "options/OptionsFile.h"
#include "platform/CodePage.h"
#include "platform/FileSystem.h"
#include "platform/windows/WideText.h"
#include "tests/support/TempDir.h"

#include <windows.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <optional>
#include <string>

namespace kitforge {
namespace {

// "José Müller", which every Western and Central European code page holds.
const std::string kTyped = "Jos\xC3\xA9 M\xC3\xBCller";

std::wstring ReadWide(const std::wstring& file, const wchar_t* key) {
    std::array<wchar_t, 256> value{};
    ::GetPrivateProfileStringW(L"Custom", key, L"", value.data(), value.size(), file.c_str());
    return value.data();
}

std::string ReadAnsi(const std::string& file, const char* key) {
    std::array<char, 256> value{};
    ::GetPrivateProfileStringA("Custom", key, "", value.data(), value.size(), file.c_str());
    return value.data();
}

// The installer reads the file with the system's profile functions, in the ANSI code page.
class ProfileFunctions : public ::testing::Test {
protected:
    void SetUp() override {
        if (!CodePageFromText(kTyped, AnsiCodePage())) {
            GTEST_SKIP() << "the system's code page " << AnsiCodePage() << " lacks the letters";
        }
        path_ = folder_ / "Instopt.ini";
        test::WriteFile(path_, "[Custom]\r\n");
        wide_ = PathFromText(path_).native();
    }

    test::TempDir folder_;
    std::string path_;
    std::wstring wide_;
};

TEST_F(ProfileFunctions, ReadAValueAsTheWizardWroteIt) {
    ASSERT_TRUE(OptionsFile(path_).WriteString("Custom", "UserName", kTyped));
    EXPECT_EQ(ReadWide(wide_, L"UserName"), WideFromText(kTyped));
    // The narrow path of an ASCII folder names the same file.
    if (std::ranges::all_of(path_, [](char c) { return static_cast<unsigned char>(c) < 0x80; })) {
        EXPECT_EQ(ReadAnsi(path_, "UserName"), CodePageFromText(kTyped, AnsiCodePage()));
    }
}

TEST_F(ProfileFunctions, WriteAValueThatTheWizardReadsAsWritten) {
    ASSERT_NE(::WritePrivateProfileStringW(L"Custom", L"UserName", WideFromText(kTyped).c_str(),
                                           wide_.c_str()),
              0);
    EXPECT_EQ(OptionsFile(path_).ReadString("Custom", "UserName"), kTyped);
    // Written back unchanged, the value keeps the bytes the system wrote.
    const std::string before = test::ReadFile(path_);
    ASSERT_TRUE(OptionsFile(path_).WriteString("Custom", "UserName", kTyped));
    EXPECT_EQ(test::ReadFile(path_), before);
}

}  // namespace
}  // namespace kitforge
