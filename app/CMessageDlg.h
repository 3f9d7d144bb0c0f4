#pragma once

#include "platform/Dialog.h"

#include <string>

namespace kitforge {

// The wizard's OK/Cancel question: m_strText next to a warning icon. DoModal returns kIdOk for
// OK or Enter and kIdCancel for Cancel, Escape or the close box. One object may ask several
// questions, with m_strText replaced in between.
class CMessageDlg final : public Dialog {
public:
    CMessageDlg();

    std::string m_strText;

protected:
    void DoDataExchange(DataExchange& exchange) override;
};

}  // namespace kitforge
