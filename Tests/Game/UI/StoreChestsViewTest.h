#pragma once

#include "GameAssets/Scripts/UI/Pages/StorePage/StoreChestOpeningPopUpUI.h"
#include "GameAssets/Scripts/UI/Screens/LobbyScreenUI.h"
#include "GameAssets/Scripts/UI/UIController.h"
#include "Tests/Support/TimedFeaturesTest.h"

namespace Tests {

/// A lobby of nothing but the two chest rows, and the chests popups of the test's own. The warrior chest
/// costs 5 or 40 gems and gives plain chips, with a rare one guaranteed after every ten; the glory chest
/// costs 8 or 70 gems and its chances are even among the three lowest rarities. Chips come at the rarity
/// drawn, so each card tells which rarity came.
class StoreChestsViewTest : public TimedFeaturesTest {
protected:
    static constexpr std::string_view WarriorKeyIcon = "Sprites/Icons/WarriorKey.svg";
    static constexpr std::string_view GloryKeyIcon = "Sprites/Icons/GloryKey.svg";

    StoreChestsViewTest();

    /// Opens the lobby with these balances and chest records. The video pays at once, and the designer's list
    /// of first chips is used up, so that chips come at the rarities drawn.
    void OpenLobby(int gems, int warriorKeys, std::string_view chests = {}, int gloryKeys = 0);

    /// Puts the panel at the top of a store page whose gem packs lie far below it.
    void PlaceInStore();

    static UIController& Screens() { return *Global::UIController(); }
    static Ref<LobbyScreenUI> Lobby() { return Screens().GetScreen<LobbyScreenUI>(); }
    static SceneObject& Row(std::string_view chest) { return Named(Lobby()->Object(), chest); }
    static StoreChestsData& Records() { return Global::SavesManager().StoreChestsData(); }

    static std::string TextOf(SceneObject& root, std::string_view path) {
        return Named(root, path).Find<Label>()->Text();
    }

    /// What a price holder shows: its amount, and "gem" or the key's sprite.
    static std::string PriceOf(SceneObject& button);

    static bool IsDotLit(SceneObject& button) { return Named(button, "Dot").IsActiveSelf(); }

    /// The rarities of the popup's cards, in order, one letter each.
    static std::string CardRarities(const Ref<StoreChestOpeningPopUpUI>& popup);

    static int Chips() {
        return static_cast<int>(Global::SavesManager().ChipsData().GetInStockChips().size());
    }

    int startingChips = 0;
};

}  // namespace Tests
