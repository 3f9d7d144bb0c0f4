#include "platform/SourceChange.h"

#include <string>

namespace kitforge {
namespace {

class SourceChangeCategory final : public std::error_category {
public:
    const char* name() const noexcept override { return "source change"; }

    std::string message(int code) const override {
        switch (static_cast<SourceChange>(code)) {
            case SourceChange::NotRegularFile:
                return "it is no longer a regular file";
            case SourceChange::OtherFile:
                return "another file has taken its place";
        }
        return "the source changed";
    }
};

}  // namespace

std::error_code MakeErrorCode(SourceChange change) {
    static const SourceChangeCategory category;
    return {static_cast<int>(change), category};
}

}  // namespace kitforge
