#pragma once

#include <string>

namespace kitforge {

class Dialog;

// Moves values between a dialog's members and its controls: into the controls when the
// dialog opens, back into the members when it is accepted.
class DataExchange {
public:
    DataExchange(Dialog& dialog, bool saving) : dialog_(dialog), saving_(saving) {}

    bool Saving() const { return saving_; }
    void Text(int controlId, std::string& value);

private:
    Dialog& dialog_;
    bool saving_;
};

}  // namespace kitforge
