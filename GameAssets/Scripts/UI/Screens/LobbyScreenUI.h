#pragma once

#include "GameAssets/Scripts/Economy/ECurrencyType.h"
#include "GameAssets/Scripts/UI/Buttons/ButtonUI.h"
#include "GameAssets/Scripts/UI/LobbyPageButton.h"
#include "GameAssets/Scripts/UI/PageUI.h"
#include "GameAssets/Scripts/UI/ScreenUI.h"

namespace Kelvarn::inline UI {
class BattlePageUI;
class HeroPage;
class InventoryPage;
class StorePage;
class TurretsPage;
}

namespace Kelvarn::inline UI::inline Screens {

/// The lobby between stages: five pages under a bar of tabs, the counters and the settings. After the first
/// win of a new normal stage it presents the turret kind that the stage now next unlocks.
class LobbyScreenUI final : public ScreenUI {
public:
    using PageType = UI::PageType;

    void Describe(Fields& fields) override;

    /// The lobby that was made while no other was alive, until it is destroyed.
    static Ref<LobbyScreenUI> Instance() { return instance; }

    /// Makes the next lobby that is shown open the new-turret popup.
    static inline bool ShowNewTurret = false;

    void ShowPage(PageType pageType);
    /// Closes every other screen and opens the store, at its arsenal shop when the page is given.
    void ShowStore(Ref<UI::StorePage> storePage = nullptr);
    /// The same, scrolled to the gem or coin packs for those currencies.
    void ShowStore(ECurrencyType currencyType);

    Ref<UI::HeroPage> HeroPage() const;
    Ref<UI::InventoryPage> InventoryPage() const;
    Ref<BattlePageUI> BattlePage() const;
    Ref<UI::TurretsPage> TurretsPage() const;
    Ref<UI::StorePage> StorePage() const;
    Ref<LobbyPageButton> HeroPageButton() const { return PageButton(0); }
    Ref<LobbyPageButton> InventoryPageButton() const { return PageButton(1); }
    Ref<LobbyPageButton> TurretsPageButton() const { return PageButton(3); }
    Ref<LobbyPageButton> StorePageButton() const { return PageButton(4); }

protected:
    void OnCreate() override;
    void OnScreenShown() override;

private:
    void OnFirstFrame() override;
    void OnSettingsClicked();

    template <class T>
    Ref<T> Page(std::size_t index) const {
        return index < pages.size() && pages[index] ? pages[index]->Object().Find<T>() : nullptr;
    }
    Ref<LobbyPageButton> PageButton(std::size_t index) const {
        return index < pageButtons.size() ? pageButtons[index] : nullptr;
    }

    static inline Ref<LobbyScreenUI> instance;

    std::vector<Ref<PageUI>> pages;
    std::vector<Ref<LobbyPageButton>> pageButtons;
    Ref<ButtonUI> settingsButton;
    PageType pageToOpenOnStart = PageType::None;
};

}  // namespace Kelvarn::inline UI::inline Screens
