/*
 * Opens a scene for one benchmark, runs engine frames in it under the timer, and unloads it on
 * destruction.
 */
#include "Tools/Benchmarks/BenchmarkScene.h"

#include "Engine/Host/FrameLoop.h"

namespace Benchmarks {

using namespace Engine;

BenchmarkScene::BenchmarkScene(benchmark::State& state)
    : state(state), scene(Scene::Open(std::make_unique<SceneObject>("Benchmark"))) {
    scene->MakeActive();
}

BenchmarkScene::~BenchmarkScene() {
    scene->Unload();
    // This untimed frame follows the unload, so that the engine takes it in before another
    // benchmark starts.
    FrameLoop::Run(FrameLength);
}

void BenchmarkScene::Measure() {
    for ([[maybe_unused]] const auto iteration : state) FrameLoop::Run(FrameLength);
}

void BenchmarkScene::Require(bool wasDone, const char* problem) {
    if (!wasDone) state.SkipWithError(problem);
}

}  // namespace Benchmarks
