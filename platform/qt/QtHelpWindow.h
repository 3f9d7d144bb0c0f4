#pragma once

#include "platform/Geometry.h"
#include "platform/HelpFile.h"

#include <QTextBrowser>

class QKeyEvent;

namespace kitforge {

// The help window on Qt Widgets: one topic, its title as a heading over its paragraphs, which
// the view wraps to its width. No dialog owns it, so a modal dialog (which blocks only its
// owners) leaves it usable beside it, as a help viewer is on the desktop. Esc closes it.
class QtHelpWindow final : public QTextBrowser {
public:
    QtHelpWindow();

    void ShowTopic(const HelpTopic& topic);
    const HelpTopic& Topic() const { return topic_; }
    Rect WindowRect() const;

    // The window shown now, or null.
    static QtHelpWindow* Open();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void Fill(const HelpTopic& topic);
    void PlaceBesideWizard();

    HelpTopic topic_;
};

}  // namespace kitforge
