#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace kitforge::fuzz {

// Splits a fuzzer's input into the values a target needs, front to back. Every take succeeds:
// past the end of the input a byte reads as 0 and a string as empty, so any input, however
// short, is a complete case. A string is one length byte followed by that many bytes (fewer
// when the input ends first); the rest is everything not yet taken.
class FuzzInput {
public:
    FuzzInput(const std::uint8_t* data, std::size_t size);

    std::uint8_t TakeByte();
    std::string TakeString();
    std::string TakeRest();
    bool AtEnd() const { return position_ == size_; }

private:
    std::string TakeBytes(std::size_t count);

    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t position_ = 0;
};

}  // namespace kitforge::fuzz
