// Setups as documents, on the core alone:
// - the difference of a hub's setup and a setup of the library that differs in many
//   fields (goal: under 1 ms);
// - the plan of only what differs, which an Apply sends;
// - listing a library of 200 entries, as the library list and `vantorctl library list`
//   do (goal: under 100 ms).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <unistd.h>

#include "core/setup/setup_difference.h"
#include "core/setup/setup_library.h"
#include "core/setup/setup_plan.h"
#include "sim/sim_content.h"

namespace {

namespace fs = std::filesystem;

constexpr int kLibraryEntries = 200;

// The simulated hub's setup with every colour and key moved: the most a difference finds.
SVantor_Flash Changed(SVantor_Flash setup)
{
    for (SHButtonData& button : setup.haltech.button) {
        button.key = static_cast<std::uint8_t>((button.key + 1) % 15);
        for (SLedData& led : button.led)
            led.hue = static_cast<std::uint16_t>((led.hue + 1) % 360);
    }
    for (SLedData& cell : setup.rpm_map)
        cell.val = static_cast<std::uint8_t>(cell.val == 0 ? 1 : 0);
    return setup;
}

void BM_DifferenceOfHubAndSetup(benchmark::State& state)
{
    const SVantor_Flash hub = SimDefaultImage();
    const SVantor_Flash setup = Changed(hub);
    for (auto _ : state)
        benchmark::DoNotOptimize(SetupDifference(hub, setup));
}
BENCHMARK(BM_DifferenceOfHubAndSetup)->Unit(benchmark::kMicrosecond);

void BM_PlanOfOneChangedSetting(benchmark::State& state)
{
    const SVantor_Flash hub = SimDefaultImage();
    SVantor_Flash setup = hub;
    setup.haltech.button[3].key = static_cast<std::uint8_t>((hub.haltech.button[3].key + 1) % 15);
    for (auto _ : state)
        benchmark::DoNotOptimize(DifferencePlan(hub, setup));
}
BENCHMARK(BM_PlanOfOneChangedSetting)->Unit(benchmark::kMicrosecond);

void BM_ListLibraryOf200(benchmark::State& state)
{
    const fs::path library = fs::temp_directory_path() / ("vantor-library-bench-" + std::to_string(getpid()));
    fs::remove_all(library);
    const SVantor_Flash setup = SimDefaultImage();
    for (int n = 0; n < kLibraryEntries; ++n) {
        SaveToLibrary(library, {"Car " + std::to_string(n % 20) + " - track " + std::to_string(n), "note", 0x2A01},
                      setup, 0x0400, "2027-01-03T11:48:10Z");
    }
    for (auto _ : state) {
        const std::vector<LibraryEntry> entries = ListLibrary(library);
        if (entries.size() != kLibraryEntries)
            state.SkipWithError("the library did not list every entry");
        benchmark::DoNotOptimize(entries);
    }
    fs::remove_all(library);
}
BENCHMARK(BM_ListLibraryOf200)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
