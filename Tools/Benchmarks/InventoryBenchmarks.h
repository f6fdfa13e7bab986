#pragma once

namespace Benchmarks {

/// Adds the benchmarks of the lobby's inventory page. They play in the lobby of the game that the battle
/// benchmarks started, or start one of their own, so they are added after those.
void RegisterInventoryBenchmarks();

}  // namespace Benchmarks
