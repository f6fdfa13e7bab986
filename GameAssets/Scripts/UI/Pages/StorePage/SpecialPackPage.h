#pragma once

#include "Engine/UI/ScrollView.h"
#include "GameAssets/Scripts/EliteMode/ModeButton.h"
#include "GameAssets/Scripts/UI/Pages/StorePage/SpecialPackItemUI.h"

namespace Kelvarn::inline UI {

/// The special pack of the store: the daily, weekly and monthly offers under three tabs, and the time left in
/// the period of the set shown. It always opens on the daily set.
class SpecialPackPage final : public Component {
public:
    void Describe(Fields& fields) override;

    /// Shows the offers of that set, unless they are shown already.
    void SetUpList(SpecialPackSetType setType);
    void ClearContent();
    void ResetScroll();
    void RefreshAllSpawnedUIItems();
    void RefreshTimeLeftText();

    SpecialPackSetType CurSetType() const { return curSetType; }
    /// In the order of the set.
    const std::vector<Ref<SpecialPackItemUI>>& SpecialPackItems() const { return specialPackItems; }

private:
    void OnCreate() override;
    void OnDisable() override;
    void OnPhysicsStep() override;

    void OpenSet(SpecialPackSetType setType);
    Ref<ModeButton> ButtonOf(SpecialPackSetType setType) const;
    void SelectButton(const Ref<ModeButton>& button);

    Ref<ModeButton> dailyPackButton;
    Ref<ModeButton> weeklyPackButton;
    Ref<ModeButton> monthlyPackButton;
    Ref<SceneObject> content;
    Ref<ScrollView> scrollRect;
    Template<SpecialPackItemUI> specialPackItemUI;
    Ref<Label> timeLeftHeaderText;

    const SpecialPackData::SpecialPackSet* curSpecialPackSet = nullptr;
    std::vector<Ref<SpecialPackItemUI>> specialPackItems;
    SpecialPackSetType curSetType = SpecialPackSetType::Daily;
    Ref<ModeButton> lastModeButton;
};

}  // namespace Kelvarn::inline UI
