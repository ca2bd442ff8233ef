#pragma once

#include <optional>

#include <benchmark/benchmark.h>

#include "platform/scene/prelude.h"

namespace Benchmarks {

using namespace Platform;

/// A new, empty folder for data, removed with this object.
class ScratchFolder {
public:
    ScratchFolder();
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const Path& Get() const { return path; }

private:
    Path path;
};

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
    ScratchFolder dataFolder;
    std::optional<Engine> engine;
};

}  // namespace Benchmarks
