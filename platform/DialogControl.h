#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace kitforge {

class ControlHook;

// The backend's object for one control of a dialog window: the operations that make sense for
// its kind, which each backend's class of that kind does in its toolkit. Operations that do not
// fit the kind do nothing and read as empty, zero or -1. Rows of a list are numbered from 0;
// -1 means none.
class DialogControl {
public:
    virtual ~DialogControl() = default;

    ControlHook* Hook() const { return hook_; }
    // A null hook ends the observation; the hook outlives it.
    virtual void SetHook(ControlHook* hook) { hook_ = hook; }

    virtual std::string Text() const { return {}; }
    virtual void SetText(std::string_view /*text*/) {}
    virtual int Check() const { return 0; }
    virtual void SetCheck(int /*state*/) {}
    virtual void SelectAll() {}

    virtual int ListCount() const { return 0; }
    virtual int ListAdd(std::string_view /*text*/) { return -1; }
    virtual int ListDelete(int /*row*/) { return -1; }
    virtual std::intptr_t ListData(int /*row*/) const { return -1; }
    virtual void SetListData(int /*row*/, std::intptr_t /*data*/) {}
    virtual int ListCurSel() const { return -1; }
    virtual void SetListCurSel(int /*row*/) {}
    virtual std::string ListText(int /*row*/) const { return {}; }

    // Combo boxes: the item search by prefix, and the selection in the edit field, start in
    // the low 16 bits and end in the high ones, in byte offsets of the UTF-8 text.
    virtual int SelectString(int /*startAfter*/, std::string_view /*prefix*/) { return -1; }
    virtual std::int32_t EditSel() const { return -1; }
    virtual void SetEditSel(int /*start*/, int /*end*/) {}

private:
    ControlHook* hook_ = nullptr;
};

}  // namespace kitforge
