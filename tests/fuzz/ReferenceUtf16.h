#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kitforge::fuzz {

// A second codec between an options file's bytes and its UTF-8 text, written from the rules of
// UTF-8 and UTF-16 alone and as plainly as it can be, so that the fuzz targets can check the
// real one against it. A file that starts with FF FE is UTF-16 in little-endian order, one
// that starts with FE FF in big-endian order; the mark is no part of the text. Every other
// file's text is its bytes.
class ReferenceUtf16 {
public:
    enum class Order { None, Little, Big };

    struct Text {
        std::string utf8;
        // No unit was unreadable: neither a surrogate without its partner nor a last odd byte,
        // each of which reads as U+FFFD.
        bool clean = true;
    };

    static Order OrderOf(std::string_view file);
    static Text Decode(std::string_view file);
    // The file that holds utf8 in the order, mark first; nothing if utf8 is not valid UTF-8
    // (for Order::None, the bytes themselves).
    static std::optional<std::string> Encode(std::string_view utf8, Order order);
};

}  // namespace kitforge::fuzz
