#include <benchmark/benchmark.h>

#include "Engine/Core/Log.h"
#include "Engine/Resources/Resources.h"
#include "Tools/Benchmarks/BattleBenchmarks.h"
#include "Tools/Benchmarks/InventoryBenchmarks.h"

int main(int argumentCount, char** arguments) {
    using namespace Engine;

    Log::Written.Add(Forever, [](const LogLine& line) {
        if (line.level == LogLevel::Error) Log::Print(line);
    });
    Resources::Mount(BENCHMARK_RESOURCES);

    benchmark::Initialize(&argumentCount, arguments);
    if (benchmark::ReportUnrecognizedArguments(argumentCount, arguments)) return 1;
    Benchmarks::RegisterBattleBenchmarks();
    // After the battle: one game runs in a process, and the inventory goes back to the lobby of that one.
    Benchmarks::RegisterInventoryBenchmarks();
    benchmark::SetDefaultTimeUnit(benchmark::kMicrosecond);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}
