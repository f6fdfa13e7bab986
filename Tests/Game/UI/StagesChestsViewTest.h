#pragma once

#include "GameAssets/Scripts/GameController.h"
#include "GameAssets/Scripts/UI/Screens/LobbyScreenUI.h"
#include "GameAssets/Scripts/UI/StagesChestPopUp/StagesChestsPopUpUI.h"
#include "GameAssets/Scripts/UI/UIController.h"
#include "Tests/Support/GameTest.h"

namespace Tests {

/// A stage won at a share of the hero's health.
struct StageWin {
    int stage = 0;
    float health = 1;
};

/// What the save holds of one mode: the count of stages won, the records of the wins, and those of the
/// chests.
struct ModeSave {
    int completed = 0;
    std::vector<StageWin> wins;
    std::string_view chests = "[]";
};

/// A lobby of nothing but the chests button, the mode switch and the clear badge, and popups of the test's
/// own over stage chests of its own: stages 1 to 4 of the normal mode have chests, and the elite mode's
/// stage 1 has one chest of 7 gems.
class StagesChestsViewTest : public GameTest {
protected:
    StagesChestsViewTest();

    void OpenLobby(const ModeSave& normal, const ModeSave& elite = {});

    /// The popup that the chests button opens, once it has popped in and chosen its row.
    Ref<StagesChestsPopUpUI> Open();

    static UIController& Screens() { return *Global::UIController(); }
    static GameController& Game() { return *Global::GameController(); }
    static Ref<LobbyScreenUI> Lobby() { return Screens().GetScreen<LobbyScreenUI>(); }

    static bool IsActive(const Ref<StageContainerChestsUI>& row, std::string_view path) {
        return Named(row->Object(), path).IsActive();
    }

    static std::string TextOf(SceneObject& root, std::string_view path) {
        return Named(root, path).Find<Label>()->Text();
    }

    /// The stages of the rows, in order.
    static std::vector<int> Stages(const Ref<StagesChestsPopUpUI>& popup);

    /// Which of a row's chests are closed, ready or open: "-" closed and not ready, "R" ready, "O" open.
    static std::string Chests(const Ref<StageContainerChestsUI>& row);

    /// The amounts of the reward cells below an object, in order.
    static std::vector<std::string> Cells(SceneObject& list);

    static bool IsDotLit(std::string_view path) {
        return Named(Lobby()->Object(), Format("{0}/Dot", path)).IsActive();
    }
};

}  // namespace Tests
