/*
 * Gives a benchmark a scratch data folder and an engine running on it, and measures engine frames
 * together with the heap requests made by the stepping thread.
 */
#include "benchmarks/bench_engine.h"

#include <cstdlib>

#include "benchmarks/allocations.h"

namespace Benchmarks {

ScratchFolder::ScratchFolder() {
    // mkdtemp writes the chosen name over the X's, so it needs a buffer it may change.
    std::string pattern = std::filesystem::temp_directory_path() / "tarnmoor-bench-XXXXXX";
    if (!mkdtemp(pattern.data())) throw Error("Cannot make the folder {}", pattern);
    path = pattern;
}

ScratchFolder::~ScratchFolder() {
    // A destructor must not throw, so a failed removal is passed over.
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}

BenchEngine::BenchEngine() {
    engine.emplace(EngineOptions{.DataFolder = dataFolder.Get()});
}

// The engine closes before its folder goes.
BenchEngine::~BenchEngine() = default;

void BenchEngine::MeasureFrames(benchmark::State& state, int warmUpFrames) {
    for (int frame = 0; frame < warmUpFrames; ++frame) engine->Step(kFrame);
    std::int64_t allocations = 0;
    for ([[maybe_unused]] const auto iteration : state) {
        const std::int64_t before = AllocationCount();
        engine->Step(kFrame);
        allocations += AllocationCount() - before;
    }
    state.counters["allocations"] = static_cast<double>(allocations);
}

}  // namespace Benchmarks
