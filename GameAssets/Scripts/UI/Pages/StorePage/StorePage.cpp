/*
 * Switches the store between its two subpages and scrolls the arsenal shop. Both tabs and
 * ResetPage go through OpenSubpage, which swaps the scene objects and then lets ChooseTab move the
 * highlight. Disabling the page also resets it, so it comes back on the arsenal shop.
 */
#include "GameAssets/Scripts/UI/Pages/StorePage/StorePage.h"

#include "Engine/UI/Canvas.h"
#include "GameAssets/Scripts/Common/Extensions.h"

namespace Kelvarn::inline UI {

const ComponentRegistration<StorePage> registration;

void StorePage::Describe(Fields& fields) {
    PageUI::Describe(fields);
    fields("scrollRect", scrollRect);
    fields("HardIaps", HardIaps);
    fields("SoftIaps", SoftIaps);
    fields("subpages", subpages);
    fields("arsenalShopButton", arsenalShopButton);
    fields("specialPackButton", specialPackButton);
    fields("openWarriorChestButton", openWarriorChestButton);
    // OpenSubpage indexes this list by SubpageType, ArsenalShop being 0 and SpecialPack 1. Only
    // the count is checked here; the order is up to the scene.
    fields.Require(subpages.size() == 2, "subpages",
                   "needs the arsenal shop and the special pack, in that order");
}

void StorePage::OnCreate() {
    arsenalShopButton->Clicked.Add(this, [this] { OpenSubpage(SubpageType::ArsenalShop); });
    specialPackButton->Clicked.Add(this, [this] { OpenSubpage(SubpageType::SpecialPack); });
    // ChooseTab ignores the tab that is already chosen, so the scene must show this one as chosen
    // from the start.
    lastModeButton = arsenalShopButton;
}

void StorePage::ResetPage() {
    OpenSubpage(SubpageType::ArsenalShop);
}

void StorePage::OpenSubpage(SubpageType type) {
    if (type != curSubpageType) {
        subpages[static_cast<std::size_t>(curSubpageType)]->SetActive(false);
        subpages[static_cast<std::size_t>(type)]->SetActive(true);
        curSubpageType = type;
    }
    ChooseTab(type == SubpageType::ArsenalShop ? arsenalShopButton : specialPackButton);
}

void StorePage::ChooseTab(const Ref<ModeButton>& tab) {
    if (tab == lastModeButton) return;
    if (lastModeButton) lastModeButton->SetActive(false);
    tab->SetActive(true);
    lastModeButton = tab;
}

void StorePage::ScrollToContainer(const Ref<Rect>& container) {
    if (!container) return;
    // The page may have been switched on in this very frame, before its layout.
    Canvas::UpdateLayout();
    // An earlier scroll may still be running, and two tweens would pull the view to different
    // places.
    Tweens::Kill(*scrollRect);
    ScrollVerticallyTo(*scrollRect, *container, ScrollSeconds);
}

void StorePage::ResetScroll() {
    ScrollToTop(*scrollRect);
}

}  // namespace Kelvarn::inline UI
