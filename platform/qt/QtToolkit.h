#pragma once

#include <QApplication>

#include <filesystem>
#include <thread>

namespace kitforge {

// The toolkit as the program runs it: its application object, which does not end the program
// when the last window closes, since the program ends when its start-up returns. Loading the
// system's font configuration, the largest part of a first page's start, is begun on a thread
// of its own as the application object is made and connects to the display (unless a launcher
// left a start-up notice in the environment), and is done when the constructor returns, before
// the first font is looked up.
class QtToolkit {
public:
    QtToolkit(int& argc, char** argv);
    QtToolkit(const QtToolkit&) = delete;
    QtToolkit& operator=(const QtToolkit&) = delete;
    ~QtToolkit() = default;

    // The running program's own file, whose folder holds the help file; from the command's
    // first argument where the system does not tell.
    static std::filesystem::path ProgramFile(const char* argument);

private:
    // Made first, so that the loading starts before the application object.
    std::jthread fontConfiguration_;
    QApplication application_;
};

}  // namespace kitforge
