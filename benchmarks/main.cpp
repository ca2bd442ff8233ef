#include <benchmark/benchmark.h>

#include "platform/base/log.h"

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    // The game's story of what it does would break up the table.
    Platform::Log::SetFilter(Platform::LogType::Warning);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}
