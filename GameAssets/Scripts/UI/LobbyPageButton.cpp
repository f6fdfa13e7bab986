/*
 * Switches a lobby tab between its wide, open look and its narrow, closed one. OnCreate records
 * the icon's resting scale and position, and TurnButton animates to targets worked out from those.
 * A click opens the lobby page of this tab and then turns this tab on; a collapse comes through a
 * call of TurnButton with false.
 */
#include "GameAssets/Scripts/UI/LobbyPageButton.h"

#include "GameAssets/Scripts/Audio/AudioManager.h"
#include "GameAssets/Scripts/GeneralParameters.h"
#include "GameAssets/Scripts/Global.h"
#include "GameAssets/Scripts/UI/Screens/LobbyScreenUI.h"

namespace Kelvarn {

const ComponentRegistration<LobbyPageButton> registration;

void LobbyPageButton::Describe(Fields& fields) {
    fields("button", button);
    fields("pageType", pageType);
    fields("expandedWidth", expandedWidth);
    fields("collapsedWidth", collapsedWidth);
    fields("duration", duration);
    fields("backgroundImage", backgroundImage);
    fields("buttonIconImage", buttonIconImage);
    fields("buttonNameText", buttonNameText);
    fields("iconScale", iconScale);
    fields("active_closed_button", active_closed_button);
    fields("active_open_button", active_open_button);
    fields("positionChangeOfIconWithBottomText", positionChangeOfIconWithBottomText);
}

void LobbyPageButton::OnCreate() {
    rectTransform = Object().Find<Rect>();
    button->Clicked.Add(this, &LobbyPageButton::OnClick);
    const Transform& icon = buttonIconImage->GetTransform();
    // Has to be read before the first TurnButton, which changes both values on the icon itself.
    initialIconSize = icon.LocalScale();
    initialPositionOfIcon = icon.LocalPosition();
    // A tab without a page cannot be pressed.
    button->SetInteractable(pageType != UI::PageType::None);
}

void LobbyPageButton::OnClick() {
    Global::GeneralParameters()->ClickButtonSound().Play();
    const Ref<LobbyScreenUI> lobby = LobbyScreenUI::Instance();
    // The sound has already played by now, so a click is heard even when there is no lobby to act
    // on it.
    if (!lobby || pageType == UI::PageType::None) return;
    lobby->ShowPage(pageType);
    TurnButton(true);
}

void LobbyPageButton::TurnButton(bool turn) {
    Transform& icon = buttonIconImage->GetTransform();
    // On closing, the name goes before the tab narrows; on opening, it appears only once the
    // sequence is complete.
    if (!turn) buttonNameText->Object().SetActive(false);
    const float width = turn ? expandedWidth : collapsedWidth;
    const Vec3 iconPosition =
        turn ? initialPositionOfIcon + positionChangeOfIconWithBottomText : initialPositionOfIcon;
    // Taken from the resting scale and not the current one, so repeated turns do not add up: with
    // a resting scale of 1 and a factor of 1.2, opening twice still ends at 1.2.
    const Vec3 iconSize = turn ? initialIconSize * iconScale : initialIconSize;
    // Width, position and scale run side by side for the same duration. The width starts from its
    // current value, so a tab caught halfway goes on from there.
    Sequence(*this)
        .Append(Tweens::Value(*this, rectTransform->Size().x, width, duration,
                              [rect = rectTransform](float value) { rect->SetLength(Across, value); }))
        .Join(Tweens::LocalMove(icon, iconPosition, duration))
        .Join(Tweens::Scale(icon, iconSize, duration))
        .OnComplete(this, [this, turn] { buttonNameText->Object().SetActive(turn); });
    // A tab without a page keeps the background it was set up with.
    if (pageType != UI::PageType::None)
        backgroundImage->SetSprite(turn ? active_open_button : active_closed_button);
}

}  // namespace Kelvarn
