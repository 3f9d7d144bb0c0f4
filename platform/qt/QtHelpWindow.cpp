#include "platform/qt/QtHelpWindow.h"

#include "platform/HelpWindow.h"
#include "platform/qt/QtText.h"

#include <QGuiApplication>
#include <QPointer>
#include <QTextBrowser>

namespace kitforge {
namespace {

struct HelpWindowState {
    QPointer<QTextBrowser> browser;
    HelpTopic topic;
};

HelpWindowState& State() {
    static HelpWindowState state;
    return state;
}

}  // namespace

void ShowHelpWindow(const HelpTopic& topic) {
    HelpWindowState& state = State();
    if (!state.browser) {
        state.browser = new QTextBrowser();
        state.browser->setAttribute(Qt::WA_DeleteOnClose);
        state.browser->resize(480, 360);
    }
    state.topic = topic;
    state.browser->setWindowTitle(ToQString(topic.title));
    state.browser->setPlainText(ToQString(topic.title + "\n\n" + topic.body));
    state.browser->show();
    if (QGuiApplication::platformName() != QStringLiteral("offscreen")) {
        state.browser->raise();
    }
}

void CloseHelpWindow() {
    if (State().browser) {
        State().browser->close();
    }
}

std::optional<HelpTopic> ShownHelpTopic() {
    const HelpWindowState& state = State();
    if (!state.browser || !state.browser->isVisible()) {
        return std::nullopt;
    }
    return state.topic;
}

}  // namespace kitforge
