// The smallest dialog program the wizard's start-up is compared with: a dialog with a label, a
// line edit and a row of buttons, run modally, ended the same way as the start-up probe once
// it has been shown and painted. Exits with 1 when it was never painted.

#include "bench/FirstPaintWatch.h"

#include <QApplication>
#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace kitforge {
namespace {

constexpr int kTimeLimitMilliseconds = 10000;

int Run(int argc, char** argv) {
    QApplication toolkit(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    QDialog dialog;
    dialog.setWindowTitle(QStringLiteral("Minimal dialog"));
    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(new QLabel(QStringLiteral("Output folder:"), &dialog));
    layout->addWidget(new QLineEdit(&dialog));
    auto* buttons = new QHBoxLayout;
    for (const char* text : {"< &Back", "&Next >", "&Finish"}) {
        buttons->addWidget(new QPushButton(QString::fromLatin1(text), &dialog));
    }
    auto* cancel = new QPushButton(QStringLiteral("Cancel"), &dialog);
    QObject::connect(cancel, &QPushButton::clicked, &dialog, &QDialog::reject);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);
    FirstPaintWatch watch([cancel] { cancel->click(); }, kTimeLimitMilliseconds);
    QTimer::singleShot(0, &watch, [&] { watch.Watch(&dialog); });
    dialog.exec();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return watch.Painted() ? 0 : 1;
}

}  // namespace
}  // namespace kitforge

int main(int argc, char** argv) {
    return kitforge::Run(argc, argv);
}
