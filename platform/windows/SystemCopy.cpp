/*
 * Hands out a reference to one process-wide function pointer, so assigning through it redirects
 * every later call.
 */
#include "platform/windows/SystemCopy.h"

namespace kitforge {

SystemCopyFunction& SystemCopy() {
    static SystemCopyFunction copy = ::CopyFileExW;
    return copy;
}

}  // namespace kitforge
