#include "Tools/Benchmarks/InventoryBenchmarks.h"

#include <cstdlib>
#include <filesystem>
#include <memory>

#include <benchmark/benchmark.h>

#include "Engine/Host/FrameLoop.h"
#include "Engine/Rendering/DrawList.h"
#include "GameAssets/Scripts/GameController.h"
#include "GameAssets/Scripts/Global.h"
#include "GameAssets/Scripts/Inventory/InventoryBank.h"
#include "GameAssets/Scripts/Inventory/InventoryManager.h"
#include "GameAssets/Scripts/Startup/EnterPoint.h"
#include "GameAssets/Scripts/UI/Pages/InventoryPage/InStockItemsGridUI.h"
#include "GameAssets/Scripts/UI/Pages/InventoryPage/InventoryPage.h"
#include "GameAssets/Scripts/UI/Screens/LoadingScreenUI.h"
#include "GameAssets/Scripts/UI/Screens/LobbyScreenUI.h"
#include "GameAssets/Scripts/UI/UIController.h"
#include "Tools/Playtest/ScriptedHost.h"

namespace Benchmarks {

namespace {

using namespace Engine;
using namespace Kelvarn;

constexpr double FrameLength = 1.0 / 120;

/// The lobby on its inventory page, in the game that is running, or in one of its own.
class Lobby {
public:
    static Lobby& Get() {
        static Lobby lobby;
        return lobby;
    }

    Ref<InventoryPage> Page() const { return page; }

    /// The quads of the canvases in the last picture; the cells that are scrolled out of view add none.
    std::size_t OverlayQuads() const { return picture.overlay.Vertices().size() / 4; }

    /// Tops the stock up to that many items while the page is hidden, and shows it again.
    void FillStock(int count) {
        LobbyScreenUI::Instance()->ShowPage(PageType::Battle);
        RunFrame();
        const std::vector<Ref<const InventoryItemConfig>>& configs = Global::InventoryBank()->Items();
        for (int i = static_cast<int>(Global::InventoryManager().GetInStockItems().size()); i < count; ++i) {
            const Ref<const InventoryItemConfig>& config =
                configs[static_cast<std::size_t>(i) % configs.size()];
            Global::InventoryManager().Receive(config->ID(), static_cast<EItemRarity>(i % 5));
        }
        ShowPage();
    }

    void RunFrame() {
        FrameLoop::Run(FrameLength, [this] {
            FrameLoop::BuildPicture(picture);
            benchmark::DoNotOptimize(picture.views.data());
        });
    }

private:
    Lobby() {
        if (!Global::UIController()) {
            char folder[] = "/tmp/kelvarn-inventory-XXXXXX";
            if (!mkdtemp(folder)) return;
            host = std::make_unique<Playtest::ScriptedHost>(Playtest::Options{
                .dataFolder = folder,
                .progress = R"({"isFirstLevelCompleted":true,"completedLevels":2,"lastNewTurretUsed":true,)"
                            R"("tutorialsData":{"completedTutorials":[0,1,2,3,4]}})",
            });
            StartGame();
        } else if (!LobbyScreenUI::Instance()) {
            Global::GameController()->LoadMainMenu();
        }
        RunUntil([] {
            return LobbyScreenUI::Instance() && LobbyScreenUI::Instance()->IsShown() &&
                   !Scene::FindAnywhere<LoadingScreenUI>();
        });
        if (!LobbyScreenUI::Instance()) return;

        // Until the lobby has the page among its own, it stands beside them.
        page = LobbyScreenUI::Instance()->Object().FindInChildren<InventoryPage>(Search::IncludeInactive);
        if (!page) {
            SceneObject& pages = *LobbyScreenUI::Instance()
                                      ->Object()
                                      .FindInChildren<PageUI>(Search::IncludeInactive)
                                      ->Object()
                                      .Parent();
            page = Template<InventoryPage>::Load("Templates/Lobby/InventoryPage").Create({.parent = &pages});
        }
        ShowPage();
    }

    void ShowPage() {
        LobbyScreenUI::Instance()->ShowPage(PageType::Inventory);
        page->Show();
        for (int frame = 0; frame < 30; ++frame) RunFrame();
    }

    void RunUntil(FunctionRef<bool()> condition) {
        for (int frame = 0; frame < 900 && !condition(); ++frame) RunFrame();
    }

    std::unique_ptr<Playtest::ScriptedHost> host;
    Ref<InventoryPage> page;
    DrawList picture;  // Kept from frame to frame, as a window keeps its own.
};

/// The frame in which the gear grid is rebuilt whole with that many items in stock, its picture listed but
/// not drawn.
void GearGridRebuild(benchmark::State& state) {
    Lobby& lobby = Lobby::Get();
    if (!lobby.Page()) return state.SkipWithError("the lobby did not open");
    const int items = static_cast<int>(state.range());
    lobby.FillStock(items);
    InStockItemsGridUI& grid = *lobby.Page()->InStockItemsGridUI();
    if (static_cast<int>(grid.ItemUIs().size()) != items) return state.SkipWithError("the grid is not full");

    bool rebuilt = true;
    for ([[maybe_unused]] const auto iteration : state) {
        const Ref<InventoryItemUI> first = grid.ItemUIs().front();
        Global::InventoryManager().OnRecieveDelete.Raise();
        lobby.RunFrame();
        rebuilt = rebuilt && !first;
    }
    if (!rebuilt) state.SkipWithError("the grid was not rebuilt");
    state.counters["cells"] = static_cast<double>(grid.ItemUIs().size());
    state.counters["objects"] = static_cast<double>(SceneObject::Count());
    state.counters["quads"] = static_cast<double>(lobby.OverlayQuads());
}

}  // namespace

void RegisterInventoryBenchmarks() {
    for (const int items : {100, 400}) benchmark::RegisterBenchmark("inventory", GearGridRebuild)->Arg(items);
}

}  // namespace Benchmarks
