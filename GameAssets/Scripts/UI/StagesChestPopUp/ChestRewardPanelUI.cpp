#include "GameAssets/Scripts/UI/StagesChestPopUp/ChestRewardPanelUI.h"

#include "Engine/UI/Canvas.h"
#include "GameAssets/Scripts/Common/Extensions.h"
#include "GameAssets/Scripts/UI/StagesChestPopUp/StagesChestsPopUpUI.h"

namespace Kelvarn::inline UI {

namespace {

constexpr float HintPopSeconds = 0.25f;

/// Layout places a rectangle by its anchors, so one that is to stay where it is in another parent is
/// anchored to the part of that parent that it covers, less the offset of its own position.
void AnchorTo(Rect& rect, const Rect& parent, const Area& area) {
    const Area whole = parent.LocalArea();
    const Vec2 offset(rect.GetTransform().LocalPosition());
    rect.SetMargins({});
    rect.SetAnchorArea(
        {(area.min - offset - whole.min) / whole.Size(), (area.max - offset - whole.min) / whole.Size()});
}

}  // namespace

const ComponentRegistration<ChestRewardPanelUI> registration;

void ChestRewardPanelUI::Describe(Fields& fields) {
    fields("backRect", backRect);
    fields("content", content);
    fields("closePanelBackground", closePanelBackground);
}

void ChestRewardPanelUI::OnCreate() {
    closePanelBackground->Clicked.Add(this, &ChestRewardPanelUI::HideHint);
}

StagesChestsPopUpUI& ChestRewardPanelUI::Popup() {
    if (!stagesChestsPopUp) stagesChestsPopUp = Object().FindInParents<StagesChestsPopUpUI>();
    return *stagesChestsPopUp;
}

void ChestRewardPanelUI::Show(const std::vector<Reward>& rewards) {
    Popup().OnOpenNewRewardPanel(*this);
    DestroyAll(cards);
    ShowHint();
    RewardContentUI::AddCells(rewards, content->Object(), cards);
    // The old cards are gone by the time the frame's layout runs.
    backRect->InvalidateLayout();
}

void ChestRewardPanelUI::Show(bool show) {
    if (show) {
        ShowHint();
    } else {
        HideHint();
    }
}

void ChestRewardPanelUI::ShowHint() {
    std::exchange(hintTween, {}).Complete();
    Object().SetActive(true);
    // The background covers the popup until the bubble is closed.
    closePanelBackground->Object().SetParent(Popup().Object(), Keep::Local);
    hintTween = ScaleAppear(GetTransform(), HintPopSeconds, {this, &ChestRewardPanelUI::OnHintShown});
}

void ChestRewardPanelUI::OnHintShown() {
    hintTween = {};
    SceneObject& popup = Popup().Object();
    const Ref<SceneObject> parent = Object().Parent();
    if (!parent || parent == &popup) return;

    // Lifted under the popup's root, after the background, it is drawn above every row and outside the
    // list's mask.
    objSiblingIndex = static_cast<int>(Object().SiblingIndex());
    initParent = parent;
    Rect& rect = *Object().Find<Rect>();
    Canvas::UpdateLayout();
    areaInParent = rect.AreaIn(parent->GetTransform());
    const Area area = rect.AreaIn(popup.GetTransform());
    Object().SetParent(popup, Keep::Local);
    AnchorTo(rect, *popup.Find<Rect>(), area);
}

void ChestRewardPanelUI::HideHint() {
    std::exchange(hintTween, {}).Complete();
    if (initParent && Object().Parent() != initParent) {
        Rect& rect = *Object().Find<Rect>();
        Object().SetParent(*initParent, Keep::Local);
        Object().SetSiblingIndex(static_cast<std::size_t>(objSiblingIndex));
        AnchorTo(rect, *initParent->Find<Rect>(), areaInParent);
    }
    closePanelBackground->Object().SetParent(Object(), Keep::Local);
    closePanelBackground->Object().SetSiblingIndex(0);
    hintTween =
        ScaleDisappear(GetTransform(), HintPopSeconds, true, {this, &ChestRewardPanelUI::OnHintHidden});
}

void ChestRewardPanelUI::OnHintHidden() {
    hintTween = {};
    Object().SetActive(false);
}

}  // namespace Kelvarn::inline UI
