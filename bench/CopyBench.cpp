// Our copy of an installer set, progress window included, against "cp -p" of the same set:
// the two take turns several times in one run, each into a fresh folder on the same file
// system, and every run counts.

#include "bench/InstallerSet.h"
#include "bench/RecordingReporter.h"
#include "bench/ScratchFolder.h"
#include "installer_files/CopyFolderFiles.h"
#include "platform/Dialog.h"
#include "res/DialogIds.h"

#include <QApplication>
#include <QGuiApplication>

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

namespace kitforge {
namespace {

// Single rounds range from about 0.8x to 1.5x on a shared machine: over 9 the medians moved
// by more than the goal leaves.
constexpr int kRounds = 21;
constexpr std::string_view kProgressTitle = "Copying Files to the destination folder";

struct Samples {
    std::vector<double> ours;
    std::vector<double> cp;
};

struct CopySetup {
    std::filesystem::path scratch;
    std::filesystem::path source;
    const InstallerSet& set;
    Dialog& owner;
};

double Median(std::vector<double> values) {
    if (values.empty()) {
        return 0;
    }
    std::ranges::sort(values);
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

// Of the rounds' own ratios, ours against cp -p of the same round.
std::vector<double> RoundRatios(const Samples& samples) {
    std::vector<double> ratios;
    for (std::size_t round = 0; round < samples.ours.size() && round < samples.cp.size(); ++round) {
        ratios.push_back(samples.ours[round] / samples.cp[round]);
    }
    return ratios;
}

double Lowest(const Samples& samples) {
    const std::vector<double> ratios = RoundRatios(samples);
    return ratios.empty() ? 0 : *std::ranges::min_element(ratios);
}

double Highest(const Samples& samples) {
    const std::vector<double> ratios = RoundRatios(samples);
    return ratios.empty() ? 0 : *std::ranges::max_element(ratios);
}

std::string Folder(const std::filesystem::path& path) {
    return path.string() + "/";
}

// The shell command copies with a glob, which takes no dot files, like the set itself.
bool CopyWithCp(const std::filesystem::path& source, const std::filesystem::path& destination) {
    const std::string command = "cp -p '" + source.string() + "'/* '" + destination.string() + "'/";
    return std::system(command.c_str()) == 0;
}

bool CopyWithOurs(Dialog& owner, const std::filesystem::path& source,
                  const std::filesystem::path& destination) {
    return CopyFolderFiles(owner, Folder(source), Folder(destination), kProgressTitle, {}).status ==
           CopyStatus::Succeeded;
}

// Neither copy pays for the other's write-back: the disk is brought up to date before each
// one, and its copy is removed afterwards. Only the copy itself is timed.
std::optional<double> TimedCopy(const CopySetup& setup, const std::string& name,
                                const std::function<bool(const std::filesystem::path&)>& copy) {
    const std::filesystem::path destination = setup.scratch / name;
    std::error_code error;
    if (!std::filesystem::create_directory(destination, error)) {
        return std::nullopt;
    }
    ::sync();
    const auto start = std::chrono::steady_clock::now();
    const bool copied = copy(destination);
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
    const bool complete = copied && setup.set.IsCopiedTo(destination);
    std::filesystem::remove_all(destination, error);
    if (!complete) {
        return std::nullopt;
    }
    return elapsed.count();
}

void MeasureCopies(benchmark::State& state, const CopySetup& setup, Samples& samples) {
    const auto ours = [&](const std::filesystem::path& destination) {
        return CopyWithOurs(setup.owner, setup.source, destination);
    };
    const auto cp = [&](const std::filesystem::path& destination) {
        return CopyWithCp(setup.source, destination);
    };
    int round = 0;
    for (auto _ : state) {
        ++round;
        // Each goes first in every other round, so that neither always follows the other's
        // removal and write-back.
        std::optional<double> oursTime;
        std::optional<double> cpTime;
        for (const bool oursTurn : {round % 2 == 1, round % 2 == 0}) {
            if (oursTurn) {
                oursTime = TimedCopy(setup, "ours-" + std::to_string(round), ours);
            } else {
                cpTime = TimedCopy(setup, "cp-" + std::to_string(round), cp);
            }
        }
        if (!oursTime || !cpTime) {
            state.SkipWithError("a copy failed or is incomplete");
            break;
        }
        samples.ours.push_back(*oursTime);
        samples.cp.push_back(*cpTime);
        state.SetIterationTime(*oursTime);
    }
    state.counters["ours_median_s"] = Median(samples.ours);
    state.counters["cp_median_s"] = Median(samples.cp);
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(setup.set.TotalBytes()));
}

void PrintSummary(const InstallerSet& set, const Samples& samples) {
    std::printf("copy of %zu files, %.0f MiB, alternating ours and cp -p, every run counted:\n",
                set.Files().size(), static_cast<double>(set.TotalBytes()) / (1024.0 * 1024.0));
    for (std::size_t round = 0; round < samples.ours.size(); ++round) {
        std::printf("  round %zu: ours %.3f s, cp -p %.3f s\n", round + 1, samples.ours[round],
                    samples.cp[round]);
    }
    std::printf("median: ours %.3f s, cp -p %.3f s\n", Median(samples.ours), Median(samples.cp));
    const bool measured = !samples.ours.empty();
    char spread[64] = "";
    if (measured) {
        std::snprintf(spread, sizeof spread, "spread %.2f-%.2fx; ", Lowest(samples),
                      Highest(samples));
    }
    // The two copies of a round run back to back, so their ratio is free of the drift between
    // rounds that moves the medians of the times on a shared machine.
    PrintRatio("copy alone ours/cp -p (" + QGuiApplication::platformName().toStdString() +
                   "), median of the ratios of " + std::to_string(samples.ours.size()) + " rounds",
               measured ? std::optional<double>(Median(RoundRatios(samples))) : std::nullopt,
               std::string(spread) + "goal at most 1.03x");
}

int Run(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication toolkit(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    const ScratchFolder scratch("kitforge-bench-copy");
    const InstallerSet set;
    const std::filesystem::path source = scratch.MakeFolder("source");
    if (source.empty() || !set.WriteInto(source)) {
        std::fprintf(stderr, "cannot write the installer set in a temporary folder\n");
        return 1;
    }
    // The progress window is modal over a shown page, as in the wizard.
    Dialog owner(IDD_SOURCE_FOLDER);
    owner.Create(nullptr);
    QCoreApplication::processEvents();
    const CopySetup setup{scratch.Path(), source, set, owner};
    Samples samples;
    benchmark::RegisterBenchmark("CopyInstallerSet", MeasureCopies, setup, std::ref(samples))
        ->Iterations(kRounds)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
    RecordingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    PrintSummary(set, samples);
    benchmark::Shutdown();
    return 0;
}

}  // namespace
}  // namespace kitforge

int main(int argc, char** argv) {
    return kitforge::Run(argc, argv);
}
