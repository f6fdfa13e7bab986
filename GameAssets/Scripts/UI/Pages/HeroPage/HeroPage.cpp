/*
 * Builds the talent track when the page first runs, one cell for each node in the parameters.
 * Lines and scroll position depend on where the cells end up, so JoinNodes waits for the end of
 * the frame, joins neighbours and then scrolls to the talent to buy next. The level text goes its
 * own way: it is set on the first frame, on enabling and after each purchase.
 */
#include "GameAssets/Scripts/UI/Pages/HeroPage/HeroPage.h"

#include "Engine/UI/Canvas.h"
#include "GameAssets/Scripts/Common/Extensions.h"
#include "GameAssets/Scripts/CoroutinesHolder.h"
#include "GameAssets/Scripts/EventBus.h"
#include "GameAssets/Scripts/Global.h"
#include "GameAssets/Scripts/Saves/SavesManager.h"
#include "GameAssets/Scripts/Talents/TalentsManager.h"
#include "GameAssets/Scripts/UI/Screens/CardsInfoPopupUI.h"
#include "GameAssets/Scripts/UI/UIController.h"

namespace Kelvarn::inline UI {

const ComponentRegistration<HeroPage> registration;

void HeroPage::Describe(Fields& fields) {
    PageUI::Describe(fields);
    fields("scrollView", scrollView);
    fields("nodePrefab", nodePrefab);
    fields("treeLinePrefab", treeLinePrefab);
    fields("cardsButton", cardsButton);
    fields("levelText", levelText);
}

void HeroPage::OnFirstFrame() {
    cardsButton->Clicked.Add(this, &HeroPage::OnCardsClicked);

    const std::vector<TalentNode>& nodes = Global::TalentsParameters()->Nodes();
    // The index ties a cell to its node and is what Snap later passes to GetState. JoinNodes
    // relies on spawnedNodes being filled in this order.
    for (int i = 0; i < std::ssize(nodes); ++i) {
        const Ref<TalentContentUI> cell = nodePrefab.Create({.parent = scrollView->Content().Object()});
        cell->SetNode(i, nodes[i]);
        spawnedNodes.push_back(cell);
    }
    SetLevelText();
    Global::CoroutinesHolder()->InvokeAfterEndOfFrame({this, &HeroPage::JoinNodes});
}

void HeroPage::OnEnable() {
    // Also here, so that the level is never one that was bought past while the page was away.
    SetLevelText();
    EventBus::TalentPurchased.Add(this, &HeroPage::SetLevelText);
}

void HeroPage::OnDisable() {
    EventBus::TalentPurchased.Remove(this);
}

void HeroPage::SetLevelText() {
    // A count beyond the track, which a later version may have shortened, means all of it.
    const int purchased = std::min(Global::SavesManager().TalentsData().PurchasedTalents(),
                                   static_cast<int>(Global::TalentsParameters()->Nodes().size()));
    // The level starts at 1 with nothing bought. On a track of 20 nodes, a stored count of 25 is
    // cut to 20 and shows 21.
    levelText->SetText(std::to_string(purchased + 1));
}

void HeroPage::OnCardsClicked() {
    Global::UIController()->ShowScreen<CardsInfoPopupUI>(CardsInfoPopupUI::Parameters{});
}

void HeroPage::JoinNodes() {
    // Brings the layout up to date before Join and Snap read positions from it.
    Canvas::UpdateLayout();
    // Starts at the second cell and joins each to the one before, so five cells get four lines and
    // a single cell or an empty track gets none.
    for (std::size_t i = 1; i < spawnedNodes.size(); ++i) Join(*spawnedNodes[i - 1], *spawnedNodes[i]);
    Snap();
}

void HeroPage::Join(const TalentContentUI& from, const TalentContentUI& to) {
    const Transform& content = scrollView->Content().GetTransform();
    // Both ends are taken into the content's local space, so that length and angle are measured in
    // the space the line lives in.
    const Vec2 start(content.ToLocal(from.Pivot()->Position()));
    const Vec2 end(content.ToLocal(to.Pivot()->Position()));
    const Vec2 way = end - start;

    const Ref<Rect> line = treeLinePrefab.Create({.parent = content.Object()});
    // Puts the line ahead of the cells among the content's children. Child order therefore does
    // not match node order; spawnedNodes does.
    line->Object().SetSiblingIndex(0);
    // The line is placed at the midpoint and stretched to the full distance, so the prefab has to
    // be centred on its pivot to reach both ends.
    line->GetTransform().SetPosition(content.ToWorld(Vec3((start + end) / 2.0f, 0)));
    line->SetLength(Across, glm::length(way));
    // atan2 gives radians, which are turned into degrees for AngleAxis. A way of (0, 100) gives a
    // length of 100 and an angle of 90.
    line->GetTransform().SetLocalRotation(AngleAxis(glm::degrees(std::atan2(way.y, way.x)), Axis::Forward));
}

void HeroPage::Snap() {
    if (spawnedNodes.empty()) return;
    const TalentsManager& talents = Global::TalentsManager();
    const auto active = std::ranges::find_if(spawnedNodes, [&](const Ref<TalentContentUI>& cell) {
        return talents.GetState(cell->Index()) == ETalentState::Active;
    });
    // With no Active talent, as when all are bought, the track opens at its last cell. The early
    // return above keeps back() from being called on an empty list.
    const TalentContentUI& target = active != spawnedNodes.end() ? **active : *spawnedNodes.back();
    scrollView->SetNormalizedPosition(
        CalculateNormalizedPosition(*scrollView, *target.Object().Find<Rect>()));
}

}  // namespace Kelvarn::inline UI
