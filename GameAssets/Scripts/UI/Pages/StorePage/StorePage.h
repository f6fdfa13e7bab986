#pragma once

#include "Engine/UI/ScrollView.h"
#include "GameAssets/Scripts/EliteMode/ModeButton.h"
#include "GameAssets/Scripts/UI/Buttons/ButtonUI.h"
#include "GameAssets/Scripts/UI/PageUI.h"

namespace Kelvarn::inline UI {

/// The store: the arsenal shop, with the store chests and the packs, and the special pack, under two tabs.
/// It scrolls to its gem or coin packs when the player came for them.
class StorePage final : public PageUI {
public:
    enum class SubpageType { ArsenalShop, SpecialPack };

    void Describe(Fields& fields) override;

    /// Back to the arsenal shop, with its tab chosen.
    void ResetPage();
    void ScrollToHardIAPs() { ScrollToContainer(HardIaps); }
    void ScrollToSoftIAPs() { ScrollToContainer(SoftIaps); }
    void ScrollToContainer(const Ref<Rect>& container);
    void ResetScroll();

    Ref<ButtonUI> OpenWarriorChestButton() const { return openWarriorChestButton; }
    SubpageType CurrentSubpage() const { return curSubpageType; }

    Ref<Rect> HardIaps;
    Ref<Rect> SoftIaps;

private:
    static constexpr float ScrollSeconds = 0.3f;

    void OnCreate() override;
    void OnDisable() override { ResetPage(); }

    /// Shows that subpage, and chooses its tab.
    void OpenSubpage(SubpageType type);
    void ChooseTab(const Ref<ModeButton>& tab);

    Ref<ScrollView> scrollRect;              // The arsenal shop's.
    std::vector<Ref<SceneObject>> subpages;  // By SubpageType.
    Ref<ModeButton> arsenalShopButton;
    Ref<ModeButton> specialPackButton;
    Ref<ButtonUI> openWarriorChestButton;

    SubpageType curSubpageType = SubpageType::ArsenalShop;
    Ref<ModeButton> lastModeButton;  // The tab that looks chosen.
};

}  // namespace Kelvarn::inline UI
