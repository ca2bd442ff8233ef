// The fully built street-corner café with the bot at work, as the game runs it: a frame without drawing and what it
// asks of the heap, a frame drawn at 540×960, the loading of the map, and the playtest's peak memory.

#include <numeric>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include "benchmarks/allocations.h"
#include "benchmarks/bench_engine.h"
#include "game/core/progression/game_manager.h"
#include "tools/playtest/finished_game.h"
#include "tools/playtest/playthrough.h"

extern char** environ;

namespace Benchmarks {
namespace {

using namespace Playtest;

constexpr int kWarmUpFrames = 2 * 60 * 60;  ///< Two game minutes: customers fill the seats and the pools have grown.
constexpr int kMeasuredFrames = 3600;
constexpr int kMeasuredDrawnFrames = 120;
constexpr int kMeasuredLoads = 5;
constexpr double kPlaytestSeconds = 10 * 60;

/// A data folder in which every map has everything built, with money to spare.
class FullCafe {
public:
    FullCafe() { SaveFinishedGame(Asked().Launch, 5000); }

    Options Asked() const {
        return {.Launch = {.DataFolder = data.Get(), .ScreenSize = Int2(540, 960)},
                .Map = "Map_01",
                .Seconds = 24 * 60 * 60};
    }
    const Path& Folder() const { return data.Get(); }

private:
    ScratchFolder data;
};

/// The value that `percent` of them stay within.
template <class T>
T Percentile(std::vector<T> values, int percent) {
    const auto at = values.begin() + static_cast<std::ptrdiff_t>((values.size() - 1) * percent / 100);
    std::ranges::nth_element(values, at);
    return *at;
}

double Microseconds(std::chrono::steady_clock::duration time) {
    return std::chrono::duration<double, std::micro>(time).count();
}

void GameFrame(benchmark::State& state) {
    const FullCafe cafe;
    Playthrough run(cafe.Asked(), [](const std::string&) {});
    for (int frame = 0; frame < kWarmUpFrames; ++frame) run.Step();

    std::vector<double> costs;
    std::vector<std::int64_t> allocations;
    costs.reserve(kMeasuredFrames);
    allocations.reserve(kMeasuredFrames);
    for ([[maybe_unused]] const auto iteration : state) {
        // The bot stands for the player's fingers, which cost the game nothing.
        run.Act();
        const std::int64_t allocationsBefore = AllocationCount();
        const auto start = std::chrono::steady_clock::now();
        run.RunFrame();
        const auto cost = std::chrono::steady_clock::now() - start;
        allocations.push_back(AllocationCount() - allocationsBefore);
        costs.push_back(Microseconds(cost));
        state.SetIterationTime(std::chrono::duration<double>(cost).count());
    }
    state.counters["p50_us"] = Percentile(costs, 50);
    state.counters["p99_us"] = Percentile(costs, 99);
    state.counters["allocs_p50"] = static_cast<double>(Percentile(allocations, 50));
    state.counters["allocs_mean"] =
        static_cast<double>(std::accumulate(allocations.begin(), allocations.end(), std::int64_t{0})) /
        static_cast<double>(allocations.size());
    run.Finish();
}

void DrawnGameFrame(benchmark::State& state) {
    const FullCafe cafe;
    Playthrough run(cafe.Asked(), [](const std::string&) {});
    for (int frame = 0; frame < kWarmUpFrames; ++frame) run.Step();

    Renderer& renderer = Renderer::StartOffscreen();
    std::vector<double> costs;
    for ([[maybe_unused]] const auto iteration : state) {
        run.Act();
        const auto start = std::chrono::steady_clock::now();
        run.RunFrame();
        // Reading the picture back makes the time include the rasteriser's.
        benchmark::DoNotOptimize(renderer.Screenshot());
        const auto cost = std::chrono::steady_clock::now() - start;
        costs.push_back(Microseconds(cost) / 1000);
        state.SetIterationTime(std::chrono::duration<double>(cost).count());
    }
    state.counters["p50_ms"] = Percentile(costs, 50);
    state.counters["draw_calls"] = renderer.Stats().DrawCalls;
    state.counters["triangles"] = renderer.Stats().Triangles;
    run.Finish();
}

/// From the call to load the map to the end of its first frame, with everything built.
void MapLoad(benchmark::State& state) {
    const FullCafe cafe;
    Playthrough run(cafe.Asked(), [](const std::string&) {});
    run.Step();
    for ([[maybe_unused]] const auto iteration : state) {
        const auto start = std::chrono::steady_clock::now();
        const std::shared_ptr<SceneLoad> load = CurrentScene().Load("Map_01");
        while (!load->IsDone || !GameManager::Instance()) run.RunFrame();
        run.RunFrame();
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    run.Finish();
}

/// The playtest on the full café for ten game minutes, as its own process, without drawing.
void PlaytestMemory(benchmark::State& state) {
    const FullCafe cafe;
    const Path playtest = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "playtest";
    const Path output = cafe.Folder() / "playtest.out";
    const std::string seconds = std::to_string(kPlaytestSeconds);
    std::vector<std::string> arguments{playtest.string(), "--data-dir", cafe.Folder().string(), "--seconds", seconds};
    std::vector<char*> argv;
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);

    // The child tells its own peak: the one that `wait4` gives counts the pages it shared with this process.
    double peakMegabytes = 0;
    for ([[maybe_unused]] const auto iteration : state) {
        posix_spawn_file_actions_t redirected;
        posix_spawn_file_actions_init(&redirected);
        posix_spawn_file_actions_addopen(&redirected, STDOUT_FILENO, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                         0644);
        posix_spawn_file_actions_addopen(&redirected, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
        pid_t child = 0;
        const int failure = posix_spawn(&child, argv[0], &redirected, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&redirected);
        if (failure != 0) return state.SkipWithError("the playtest did not start");
        int status = 0;
        if (waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
            return state.SkipWithError("the playtest failed");

        const std::string text = Files::Read(output).value_or("");
        const std::size_t lastLine = text.find_last_of('\n', text.size() < 2 ? 0 : text.size() - 2);
        const Json report = Json::Parse(lastLine == std::string::npos ? text : text.substr(lastLine + 1));
        const Json* peak = report.Find("peak_memory_mb");
        if (peak == nullptr) return state.SkipWithError("the playtest did not tell its peak memory");
        peakMegabytes = std::max(peakMegabytes, peak->AsNumber());
    }
    state.counters["peak_MB"] = peakMegabytes;
}

BENCHMARK(GameFrame)->UseManualTime()->Iterations(kMeasuredFrames)->Unit(benchmark::kMicrosecond);
BENCHMARK(DrawnGameFrame)->UseManualTime()->Iterations(kMeasuredDrawnFrames)->Unit(benchmark::kMillisecond);
BENCHMARK(MapLoad)->UseManualTime()->Iterations(kMeasuredLoads)->Unit(benchmark::kMillisecond);
BENCHMARK(PlaytestMemory)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace Benchmarks
