#include "platform/CodePage.h"

#include "base/Utf16Text.h"
#include "platform/AnsiCodePages.h"

#include <iconv.h>

#include <array>
#include <cerrno>
#include <cstdint>
#include <cstdlib>

namespace kitforge {

namespace {

// One conversion descriptor of iconv, closed with its owner.
class Converter {
public:
    Converter(const std::string& to, const std::string& from)
        : descriptor_(::iconv_open(to.c_str(), from.c_str())) {}
    ~Converter() {
        if (IsOpen()) {
            ::iconv_close(descriptor_);
        }
    }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    // iconv_open fails with the descriptor (iconv_t)-1.
    bool IsOpen() const { return reinterpret_cast<std::intptr_t>(descriptor_) != -1; }

    // Converts as much of input as converts and appends it to output; input keeps what is left
    // from the first byte that does not convert. Returns false when such a byte stopped it.
    bool Convert(std::string_view& input, std::string& output) {
        char* in = const_cast<char*>(input.data());
        std::size_t inLeft = input.size();
        bool stopped = false;
        while (true) {
            const std::size_t used = output.size();
            output.resize(used + 4 * inLeft + 16);
            char* out = output.data() + used;
            std::size_t outLeft = output.size() - used;
            const std::size_t result = ::iconv(descriptor_, &in, &inLeft, &out, &outLeft);
            const int error = errno;
            output.resize(output.size() - outLeft);
            if (result != kFailed) {
                break;
            }
            if (error != E2BIG) {
                stopped = true;
                break;
            }
        }
        Flush(output);
        input.remove_prefix(input.size() - inLeft);
        return !stopped;
    }

private:
    static constexpr std::size_t kFailed = static_cast<std::size_t>(-1);

    // A code page whose characters combine (1258) holds the last one back until the state is
    // reset, which also makes the next conversion start afresh.
    void Flush(std::string& output) {
        std::array<char, 16> buffer{};
        char* out = buffer.data();
        std::size_t outLeft = buffer.size();
        ::iconv(descriptor_, nullptr, nullptr, &out, &outLeft);
        output.append(buffer.data(), buffer.size() - outLeft);
    }

    iconv_t descriptor_;
};

std::string NameOf(int codePage) {
    return "CP" + std::to_string(codePage);
}

int CodePageOfEnvironment() {
    if (const char* setting = std::getenv(kCodePageVariable)) {
        if (const std::optional<int> named = ParseCodePage(setting)) {
            return *named;
        }
    }
    for (const char* variable : {"LC_ALL", "LC_CTYPE", "LANG"}) {
        const char* locale = std::getenv(variable);
        if (locale != nullptr && *locale != '\0') {
            return CodePageOfLocale(locale);
        }
    }
    return CodePageOfLocale("");
}

}  // namespace

int AnsiCodePage() {
    return CodePageOfEnvironment();
}

std::string TextFromCodePage(std::string_view bytes, int codePage) {
    Converter converter("UTF-8", NameOf(codePage));
    if (codePage == kUtf8CodePage || !converter.IsOpen()) {
        return std::string(bytes);
    }
    std::string text;
    text.reserve(bytes.size());
    while (!converter.Convert(bytes, text) && !bytes.empty()) {
        text.push_back(bytes.front());
        bytes.remove_prefix(1);
    }
    return text;
}

std::optional<std::string> CodePageFromText(std::string_view text, int codePage) {
    if (codePage == kUtf8CodePage) {
        return std::string(text);
    }
    Converter converter(NameOf(codePage), "UTF-8");
    if (!converter.IsOpen()) {
        return std::nullopt;
    }
    std::string bytes;
    bytes.reserve(text.size());
    while (!text.empty()) {
        std::string_view run = text.substr(0, WellFormedUtf8Length(text));
        text.remove_prefix(run.size());
        if (!converter.Convert(run, bytes)) {
            return std::nullopt;
        }
        if (!text.empty()) {
            bytes.push_back(text.front());
            text.remove_prefix(1);
        }
    }
    return bytes;
}

}  // namespace kitforge
