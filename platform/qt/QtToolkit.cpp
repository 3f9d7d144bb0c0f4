#include "platform/qt/QtToolkit.h"

#include <fontconfig/fontconfig.h>

namespace kitforge {

QtToolkit::QtToolkit(int& argc, char** argv)
    : fontConfiguration_([] { static_cast<void>(FcInit()); }), application_(argc, argv) {
    // The toolkit's font database then finds the configuration loaded. Two threads that loaded
    // it at the same time would each load it whole.
    fontConfiguration_.join();
    QApplication::setQuitOnLastWindowClosed(false);
}

}  // namespace kitforge
