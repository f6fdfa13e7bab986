/*
 * Shows one place of the talent track and keeps it in step with the player's purchases and
 * currency. SetNode supplies the index and the talent, and UpdateState asks TalentsManager for the
 * state each time instead of storing it. The place listens to the event bus just while it is
 * enabled. A tap hands the index and the node to the popup.
 */
#include "GameAssets/Scripts/Talents/TalentContentUI.h"

#include "GameAssets/Scripts/EventBus.h"
#include "GameAssets/Scripts/Global.h"
#include "GameAssets/Scripts/Talents/TalentsManager.h"
#include "GameAssets/Scripts/UI/Screens/TalentPopupUI.h"
#include "GameAssets/Scripts/UI/UIController.h"

namespace Kelvarn::inline Talents {

namespace {

void ShowAll(const std::vector<Ref<SceneObject>>& objects, bool value) {
    for (const Ref<SceneObject>& object : objects) object->SetActive(value);
}

}  // namespace

const ComponentRegistration<TalentContentUI> registration;

void TalentContentUI::Describe(Fields& fields) {
    fields("button", button);
    fields("icon", icon);
    fields("layout", layout);
    fields("pivot", pivot);
    fields("normalState", normalState);
    fields("specialState", specialState);
    fields("activeBackgrounds", activeBackgrounds);
    fields("inactiveBackgrounds", inactiveBackgrounds);
    fields("purchasedBackgrounds", purchasedBackgrounds);
    fields("alerts", alerts);
}

void TalentContentUI::OnCreate() {
    button->Clicked.Add(this, &TalentContentUI::OnClick);
}

void TalentContentUI::OnEnable() {
    // Events raised while the place was disabled went unheard, so it catches up here.
    UpdateState();
    EventBus::TalentPurchased.Add(this, &TalentContentUI::UpdateState);
    EventBus::CurrencyAmountChanged.Add(this, &TalentContentUI::UpdateState);
}

void TalentContentUI::OnDisable() {
    EventBus::TalentPurchased.Remove(this);
    EventBus::CurrencyAmountChanged.Remove(this);
}

void TalentContentUI::SetNode(int newIndex, const TalentNode& newNode) {
    index = newIndex;
    node = newNode;
    icon->SetSprite(node->Node()->Icon());
    // Indexes 1, 5, 9 go left and 3, 7, 11 go right. Even indexes leave the alignment as it is.
    if (index % 4 == 3) layout->SetAlignment(Alignment::Right);
    if (index % 4 == 1) layout->SetAlignment(Alignment::Left);
    UpdateState();
}

void TalentContentUI::UpdateState() {
    const TalentsManager& talents = Global::TalentsManager();
    const ETalentState state = talents.GetState(index);
    // The state has one value at a time, so one of the three groups of backgrounds shows and the
    // other two are hidden.
    ShowAll(activeBackgrounds, state == ETalentState::Active);
    ShowAll(inactiveBackgrounds, state == ETalentState::Inactive);
    ShowAll(purchasedBackgrounds, state == ETalentState::Purchased);
    // CanPurchase speaks of the next talent alone, so the state must be tested too, or every place
    // would show the alert.
    ShowAll(alerts, state == ETalentState::Active && talents.CanPurchase());
    // OnEnable can come before SetNode. There is then no talent whose type could choose between
    // the two frames; SetNode calls this again once there is one.
    if (!node) return;

    const bool isCard = node->Node()->Type() == ETalentType::Card;
    normalState->SetActive(!isCard);
    specialState->SetActive(isCard);
}

void TalentContentUI::OnClick() {
    if (!node) return;
    Global::UIController()->ShowScreen<TalentPopupUI>(
        TalentPopupUI::Parameters{.Index = index, .Node = *node});
}

}  // namespace Kelvarn::inline Talents
