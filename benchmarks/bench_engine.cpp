#include "benchmarks/bench_engine.h"

#include <cstdlib>

#include "benchmarks/allocations.h"

namespace Benchmarks {

BenchEngine::BenchEngine() {
    std::string pattern = std::filesystem::temp_directory_path() / "tarnmoor-bench-XXXXXX";
    if (!mkdtemp(pattern.data())) throw Error("Cannot make the folder {}", pattern);
    dataFolder = pattern;
    engine.emplace(EngineOptions{.DataFolder = dataFolder});
}

BenchEngine::~BenchEngine() {
    engine.reset();
    std::error_code ignored;
    std::filesystem::remove_all(dataFolder, ignored);
}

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
