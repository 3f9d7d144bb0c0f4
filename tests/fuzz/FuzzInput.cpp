#include "tests/fuzz/FuzzInput.h"

#include <algorithm>

namespace kitforge::fuzz {

FuzzInput::FuzzInput(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}

std::uint8_t FuzzInput::TakeByte() {
    return position_ < size_ ? data_[position_++] : std::uint8_t{0};
}

std::string FuzzInput::TakeString() {
    return TakeBytes(TakeByte());
}

std::string FuzzInput::TakeRest() {
    return TakeBytes(size_ - position_);
}

std::string FuzzInput::TakeBytes(std::size_t count) {
    const std::size_t taken = std::min(count, size_ - position_);
    // The input is raw bytes; the targets work on byte strings of the same values.
    std::string bytes(taken, '\0');
    std::copy_n(data_ + position_, taken, bytes.begin());
    position_ += taken;
    return bytes;
}

}  // namespace kitforge::fuzz
