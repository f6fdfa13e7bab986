#include <cstdlib>
#include <filesystem>

#include <benchmark/benchmark.h>

#include "Engine/Resources/JsonReader.h"
#include "Engine/Resources/JsonWriter.h"
#include "Engine/Storage/Preferences.h"
#include "GameAssets/Scripts/Saves/SavesManager.h"

namespace Benchmarks {

namespace {

using namespace Kelvarn;

std::string ProgressWithItems(std::int64_t count) {
    std::string items;
    for (int i = 0; i < count; ++i)
        items += Format(R"({0}{"ID":{1},"Level":12})", i > 0 ? "," : "", 1 + i % 12);
    return R"({"inventoryData":{"inStockItems":[)" + items + "]}}";
}

/// One change to a save with that many items, written whole and committed to a real file.
void Save(benchmark::State& state) {
    SavesManager save;
    if (const auto problem = FromJson(ProgressWithItems(state.range()), save))
        return state.SkipWithError(problem->c_str());

    std::string folder = std::filesystem::temp_directory_path() / "kelvarn-bench-XXXXXX";
    if (!mkdtemp(folder.data())) return state.SkipWithError("there is no folder to save in");
    Preferences::Open(folder);

    // The first key changes its length, so all after it moves and the store can skip nothing as unchanged.
    for ([[maybe_unused]] const auto iteration : state) save.SetSoundEnabled(!save.IsSoundsEnabled());

    Preferences::Close();
    Preferences::Open(folder);
    if (Preferences::GetString(SavesManager::PrefsKey) != ToJson(save))
        state.SkipWithError("the last save did not reach the file");
    Preferences::Close();
    std::filesystem::remove_all(folder);
}

BENCHMARK(Save)->Name("save")->Arg(100)->Arg(1000)->UseRealTime();

}  // namespace

}  // namespace Benchmarks
