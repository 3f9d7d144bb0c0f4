// Runs a fuzz target over stored inputs, so that builds without libFuzzer still check the
// corpus: every regular file in the folders named on the command line (a file named there is
// run itself) goes once through LLVMFuzzerTestOneInput, in path order. A failing property
// aborts inside the target; this program fails on its own when a name cannot be read or when
// no input was found at all, so that a moved corpus does not pass unnoticed.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <span>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {

namespace fs = std::filesystem;

bool CollectInputs(const fs::path& name, std::vector<fs::path>& inputs) {
    std::error_code error;
    if (fs::is_regular_file(name, error)) {
        inputs.push_back(name);
        return true;
    }
    fs::directory_iterator entries(name, error);
    if (error) {
        std::fprintf(stderr, "cannot read %s: %s\n", name.c_str(), error.message().c_str());
        return false;
    }
    for (const fs::directory_entry& entry : entries) {
        if (entry.is_regular_file(error)) {
            inputs.push_back(entry.path());
        }
    }
    return true;
}

bool RunInput(const fs::path& input) {
    std::ifstream file(input, std::ios::binary);
    const std::vector<char> bytes{std::istreambuf_iterator<char>(file),
                                  std::istreambuf_iterator<char>()};
    if (file.bad()) {
        std::fprintf(stderr, "cannot read %s\n", input.c_str());
        return false;
    }
    std::vector<std::uint8_t> data(bytes.begin(), bytes.end());
    LLVMFuzzerTestOneInput(data.data(), data.size());
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<fs::path> inputs;
    bool ok = true;
    for (const char* name : std::span(argv, static_cast<std::size_t>(argc)).subspan(1)) {
        ok = CollectInputs(name, inputs) && ok;
    }
    std::sort(inputs.begin(), inputs.end());
    for (const fs::path& input : inputs) {
        ok = RunInput(input) && ok;
    }
    std::printf("replayed %zu inputs\n", inputs.size());
    if (inputs.empty()) {
        std::fprintf(stderr, "no inputs found\n");
        return 1;
    }
    return ok ? 0 : 1;
}
