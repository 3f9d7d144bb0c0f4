/*
 * Ties the text control of the message template to m_strText through the dialog's data exchange.
 */
#include "app/CMessageDlg.h"

#include "res/DialogIds.h"
#include "res/MessageTemplate.h"

namespace kitforge {

CMessageDlg::CMessageDlg() : Dialog(IDD_MESSAGE) {}

void CMessageDlg::DoDataExchange(DataExchange& exchange) {
    exchange.Text(IDC_MESSAGE_TEXT, m_strText);
}

}  // namespace kitforge
