#pragma once

namespace Benchmarks {

/// Adds the benchmarks that play the whole game. They start it, so they run after all others.
void RegisterBattleBenchmarks();

}  // namespace Benchmarks
