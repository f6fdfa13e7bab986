#pragma once

#include <benchmark/benchmark.h>

#include "Engine/Scene/Scene.h"

namespace Benchmarks {

/// The active scene for the length of one benchmark, which leaves nothing behind for the next.
class BenchmarkScene {
public:
    static constexpr double FrameLength = 1.0 / 120;

    explicit BenchmarkScene(benchmark::State& state);
    ~BenchmarkScene();

    /// Times whole engine frames, one an iteration.
    void Measure();

    /// Fails the benchmark when the work that it claims to time was not done.
    void Require(bool wasDone, const char* problem);

private:
    benchmark::State& state;
    Engine::Ref<Engine::Scene> scene;
};

}  // namespace Benchmarks
