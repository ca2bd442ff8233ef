#pragma once

#include <optional>

#include <benchmark/benchmark.h>

#include "platform/scene/prelude.h"

namespace Benchmarks {

using namespace Platform;

/// A running engine on a data folder that goes with it.
class BenchEngine {
public:
    static constexpr double kFrame = 1.0 / 60;

    BenchEngine();
    ~BenchEngine();

    /// Steps `warmUpFrames` unseen, then one frame an iteration. Adds the counter "allocations", their total over all
    /// measured frames.
    void MeasureFrames(benchmark::State& state, int warmUpFrames);

private:
    Path dataFolder;
    std::optional<Engine> engine;
};

}  // namespace Benchmarks
