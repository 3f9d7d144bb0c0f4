#pragma once

#include <system_error>

namespace kitforge {

// Why a copy refuses its source: since it was planned, it has become another kind of file (a
// folder, a pipe, a device), or another file has taken its name, such as a link put in its
// place. The codes' messages say so in the words of the copy's warnings.
enum class SourceChange { NotRegularFile = 1, OtherFile };

std::error_code MakeErrorCode(SourceChange change);

}  // namespace kitforge
