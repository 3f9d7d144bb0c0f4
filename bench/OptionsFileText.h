#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

namespace kitforge {

// The text of a realistic installer options file of an exact number of lines, as the
// benchmarks write it: comment lines at the top, sections General, User_Info and Included
// with every key the wizard reads or writes, then numbered component sections of comments and
// key=value lines, and section Custom last with the given keys. Lines end in CR LF. When the
// fixed sections alone exceed lineCount, the text holds just them.
class OptionsFileText {
  public:
    OptionsFileText(std::size_t lineCount, std::span<const std::string> customKeys);

    const std::string& Text() const { return text_; }
    std::size_t LineCount() const { return lines_; }

  private:
    void Add(std::string_view line);
    void AddFixedHead();
    void AddComponents(std::size_t componentLines);
    void AddCustom(std::span<const std::string> customKeys);

    std::string text_;
    std::size_t lines_ = 0;
};

}  // namespace kitforge
