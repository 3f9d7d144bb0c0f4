#pragma once

#include <windows.h>

#include <string_view>
#include <vector>

namespace kitforge {

struct DialogTemplate;

// A dialog template in the extended in-memory form that CreateDialogIndirectParamW reads, made
// from one of the program's templates: a popup with caption and close box in the template's
// font, and one item per control row in template order, which is also the tab order.
class Win32DialogTemplate {
public:
    explicit Win32DialogTemplate(const DialogTemplate& dialogTemplate);

    const DLGTEMPLATE* Data() const;

private:
    void AppendWord(WORD value);
    void AppendDword(DWORD value);
    void AppendText(std::wstring_view text);
    // Items start on a four-byte boundary.
    void AlignToDword();

    std::vector<WORD> words_;
};

}  // namespace kitforge
