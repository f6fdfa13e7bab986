#pragma once

#include <optional>

#include "Engine/UI/ScrollView.h"
#include "GameAssets/Scripts/Common/Extensions.h"
#include "GameAssets/Scripts/UI/Pages/StorePage/StorePage.h"
#include "GameAssets/Scripts/UI/Screens/LobbyScreenUI.h"
#include "GameAssets/Scripts/UI/UIController.h"
#include "Tests/Support/TimedFeaturesTest.h"

namespace Tests {

/// A lobby of nothing but a battle page and a store page of the test's own: two tabs over the arsenal shop
/// and a bare special subpage. The shop scrolls over a tall stand-in for the chests, the coin packs (400 for
/// a video, 200 free, 900 for 50 gems), the gem pack, the material packs (2 gear blueprints for 40 gems, 5
/// turret blueprints for 30, 3 hero points for 60) and the no-ads offer. The lobby wears the store-tab dot.
class StorePageTest : public TimedFeaturesTest {
protected:
    StorePageTest();

    /// Everything that lights the store's dots taken or used up: today's two gifts of coins, the chests' free
    /// openings a minute ago. The special pack of the timed features has a free offer; the tests sell it out.
    static std::string NothingForFree(std::int64_t now, int gems = 0);

    /// The lobby on that save, with the store page shown.
    void OpenStore(std::string_view progress);

    static Ref<LobbyScreenUI> Lobby() { return Screens().GetScreen<LobbyScreenUI>(); }
    static UIController& Screens() { return *Global::UIController(); }
    static StorePage& Page() { return *Lobby()->StorePage(); }
    static SceneObject& Part(std::string_view path) { return Named(Page().Object(), path); }
    static std::string TextOf(std::string_view path) { return Part(path).Find<Label>()->Text(); }
    static ScrollView& Scroll() { return *Part("Arsenal/List").Find<ScrollView>(); }
    static bool IsLit(SceneObject& dot) { return dot.Find<CanvasGroup>()->Alpha() == 1; }

    static Ref<ButtonUI> ButtonOf(std::string_view path) { return Part(path).Find<ButtonUI>(); }

    static void SetGems(int amount);

    /// Taps and lets the rewards popup pop in.
    void TapAndWait(std::string_view path);

    /// What each cell of the rewards popup says, or none without one.
    static std::optional<std::vector<std::string>> RewardsShown();

    void CloseRewards();
};

}  // namespace Tests
