#pragma once

#include "Engine/UI/ScrollView.h"
#include "GameAssets/Scripts/Talents/TalentContentUI.h"
#include "GameAssets/Scripts/UI/PageUI.h"

namespace Kelvarn::inline UI {

/// The lobby page of the hero: its level, which is one more than the talents bought, the way to the catalogue
/// of its upgrade cards, and the talent track, a chain of places joined by lines that opens at the next
/// talent to buy.
class HeroPage final : public PageUI {
public:
    void Describe(Fields& fields) override;

    /// None while the track is empty.
    Ref<TalentContentUI> FirstNode() const { return spawnedNodes.empty() ? nullptr : spawnedNodes.front(); }

private:
    void OnFirstFrame() override;
    void OnEnable() override;
    void OnDisable() override;

    void SetLevelText();
    void OnCardsClicked();

    /// Once the places have been laid out.
    void JoinNodes();
    void Join(const TalentContentUI& from, const TalentContentUI& to);
    void Snap();

    Ref<ScrollView> scrollView;
    Template<TalentContentUI> nodePrefab;
    Template<Rect> treeLinePrefab;  // Its width is stretched from one place to the next.
    Ref<ButtonUI> cardsButton;
    Ref<Label> levelText;

    std::vector<Ref<TalentContentUI>> spawnedNodes;  // In the order of the track.
};

}  // namespace Kelvarn::inline UI
