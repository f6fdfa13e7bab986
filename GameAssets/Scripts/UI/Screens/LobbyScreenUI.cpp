/*
 * Switches the lobby between its pages and, when asked, presents a turret as the screen is shown.
 * Start-up and both ShowStore overloads change pages through ShowPage, which keeps the tabs in
 * step with them. The page getters read fixed slots of the page list, so the order in which pages
 * are assigned matters as much as their types.
 */
#include "GameAssets/Scripts/UI/Screens/LobbyScreenUI.h"

#include "GameAssets/Scripts/Global.h"
#include "GameAssets/Scripts/Saves/SavesManager.h"
#include "GameAssets/Scripts/Turrets/TurretsBank.h"
#include "GameAssets/Scripts/UI/BattlePageUI.h"
#include "GameAssets/Scripts/UI/Pages/HeroPage/HeroPage.h"
#include "GameAssets/Scripts/UI/Pages/InventoryPage/InventoryPage.h"
#include "GameAssets/Scripts/UI/Pages/StorePage/StorePage.h"
#include "GameAssets/Scripts/UI/Pages/TurretPage/NewTurretPopupUI.h"
#include "GameAssets/Scripts/UI/Pages/TurretPage/TurretsPage.h"
#include "GameAssets/Scripts/UI/Screens/SettingsPopupUI.h"
#include "GameAssets/Scripts/UI/UIController.h"

namespace Kelvarn::inline UI::inline Screens {

const ComponentRegistration<LobbyScreenUI> registration;

void LobbyScreenUI::Describe(Fields& fields) {
    fields("pages", pages, Optional);  // A lobby may leave out a page; its tab then leads nowhere.
    fields("pageButtons", pageButtons);
    fields("settingsButton", settingsButton);
    fields("pageToOpenOnStart", pageToOpenOnStart);
}

void LobbyScreenUI::OnCreate() {
    ScreenUI::OnCreate();
    if (!instance) instance = this;
    settingsButton->Clicked.Add(this, &LobbyScreenUI::OnSettingsClicked);
}

void LobbyScreenUI::OnFirstFrame() {
    // With None no page is shown or hidden here, and the lobby starts as it was laid out.
    if (pageToOpenOnStart != PageType::None) ShowPage(pageToOpenOnStart);
}

void LobbyScreenUI::OnSettingsClicked() {
    Global::UIController()->ShowScreen<SettingsPopupUI>();
}

void LobbyScreenUI::ShowPage(PageType pageType) {
    // Empty entries are skipped, and a type that no page has hides every page while the tab of
    // that type is still turned on.
    for (const Ref<PageUI>& page : pages) {
        if (!page) continue;
        if (page->PageType() == pageType) {
            page->Show();
        } else {
            page->Hide();
        }
    }
    for (const Ref<LobbyPageButton>& button : pageButtons) button->TurnButton(button->PageType() == pageType);
}

void LobbyScreenUI::OnScreenShown() {
    ScreenUI::OnScreenShown();
    if (!ShowNewTurret) return;
    // The request is spent before the checks below, so one that finds no turret is not tried again
    // at the next showing.
    ShowNewTurret = false;
    // With 4 stages won, next is 5 and the first turret whose UnlockLvl is 5 gets the popup. With
    // none won, next is 1 and nothing is shown.
    const int next = Global::SavesManager().CompletedLevels() + 1;
    if (next < 2) return;
    for (const Ref<const TurretConfig>& config : Global::TurretsBank()->Items()) {
        if (config->UnlockLvl() != next) continue;
        NewTurretPopupUI::PopUpParameters parameters;
        parameters.turretConfig = config;
        Global::UIController()->ShowScreen<NewTurretPopupUI>(parameters);
        return;
    }
}

Ref<UI::HeroPage> LobbyScreenUI::HeroPage() const {
    // The slots are 0 hero, 1 inventory, 2 battle, 3 turrets and 4 store. A page that is left out
    // must keep an empty entry, or the later ones move down a slot and their getters look in the
    // wrong place. An empty or absent slot gives null.
    return Page<UI::HeroPage>(0);
}

void LobbyScreenUI::ShowStore(Ref<UI::StorePage> storePage) {
    // Also a screen that is already hiding is told again; the loading screen stays over everything.
    for (const Ref<ScreenUI>& screen : Global::UIController()->ScreensButLoading()) {
        if (screen.Get() != this) screen->Hide();
    }
    if (storePage) storePage->ResetPage();
    ShowPage(PageType::Store);
}

void LobbyScreenUI::ShowStore(ECurrencyType currencyType) {
    // The store may be inactive while another page is open, so the search has to include inactive
    // objects.
    const Ref<UI::StorePage> storePage = Object().FindInChildren<UI::StorePage>(Search::IncludeInactive);
    ShowStore(storePage);
    if (!storePage) return;
    // Scrolling comes after ShowStore because that resets the page first. A currency other than
    // these two leaves the page as the reset put it.
    if (currencyType == ECurrencyType::Hard) storePage->ScrollToHardIAPs();
    if (currencyType == ECurrencyType::Soft) storePage->ScrollToSoftIAPs();
}

Ref<UI::InventoryPage> LobbyScreenUI::InventoryPage() const {
    return Page<UI::InventoryPage>(1);
}

Ref<UI::StorePage> LobbyScreenUI::StorePage() const {
    return Page<UI::StorePage>(4);
}

Ref<BattlePageUI> LobbyScreenUI::BattlePage() const {
    return Page<BattlePageUI>(2);
}

Ref<UI::TurretsPage> LobbyScreenUI::TurretsPage() const {
    return Page<UI::TurretsPage>(3);
}

}  // namespace Kelvarn::inline UI::inline Screens
