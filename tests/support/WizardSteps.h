#pragma once

#include <string>

namespace kitforge::test {

// The steps an administrator takes to reach each page, for tests of the later pages. The
// output folder must already hold a writable Instopt.ini that passes the version test; the
// source field stays empty, so nothing is copied and no question is asked.
void GoToSourcePage(const std::string& outputFolder);
void GoToSettingsPage(const std::string& outputFolder);
void GoToDirectoriesPage(const std::string& outputFolder);
void GoToComponentsPage(const std::string& outputFolder);

// Presses Finish on the page and waits until the program has ended.
void FinishOn(int page);
// Presses Cancel on the page and waits until the program has ended.
void CancelOn(int page);

}  // namespace kitforge::test
