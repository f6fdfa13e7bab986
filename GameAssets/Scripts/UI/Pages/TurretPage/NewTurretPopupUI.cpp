/*
 * Presents a turret kind and, on closing, sends its icon to the lobby's turrets tab. Show fills in
 * the icon and texts; Hide closes the popup, moves the icon out of it and leaves the rest to
 * tweens, which destroy the icon at the end.
 */
#include "GameAssets/Scripts/UI/Pages/TurretPage/NewTurretPopupUI.h"

#include "GameAssets/Scripts/Common/Extensions.h"
#include "GameAssets/Scripts/UI/Screens/LobbyScreenUI.h"

namespace Kelvarn::inline UI::inline Screens {

const ComponentRegistration<NewTurretPopupUI> registration;

void NewTurretPopupUI::Describe(Fields& fields) {
    PopupUI::Describe(fields);
    fields("itemIconImage", itemIconImage);
    fields("titleText", titleText);
    fields("decriptionText", decriptionText);
}

void NewTurretPopupUI::Show(const AnyScreenParameters& newParameters) {
    PopupUI::Show(newParameters);
    parameters = newParameters.As<PopUpParameters>();
    if (!parameters || !parameters->turretConfig) return;
    const TurretConfig& config = *parameters->turretConfig;
    itemIconImage->SetSprite(config.Icon());
    titleText->SetText(config.Title());
    decriptionText->SetText(config.Description());
}

void NewTurretPopupUI::Hide(Callback<> onHidden) {
    PopupUI::Hide(std::move(onHidden));
    const Ref<LobbyScreenUI> lobby = LobbyScreenUI::Instance();
    // A second hide, such as the store's, finds the icon already on its way.
    if (!lobby || !itemIconImage || !itemIconImage->Object().IsWithin(Object())) return;
    // The icon leaves the popup, so that it flies on after the popup is gone.
    SceneObject& icon = itemIconImage->Object();
    icon.SetParent(*lobby->Object().Parent());
    Transform& flying = icon.GetTransform();
    // The tab's position is read once, so the flight doesn't follow a tab that moves later.
    const Vec3 tab = lobby->TurretsPageButton()->Position();
    // The jump starts after 0.3 s and lands at 1.05 s; the fade then takes 0.3 s, so the icon is
    // destroyed at about 1.35 s. The fade needs a CanvasGroup on the icon.
    Tweens::Jump(flying, tab, 700, 0.75f).SetDelay(0.3f).SetEase(Ease::Linear).OnComplete(flying, [&icon] {
        Tweens::Fade(*icon.Find<CanvasGroup>(), 0, 0.3f).SetEase(Ease::Linear).OnComplete(icon, [&icon] {
            icon.Destroy();
        });
    });
    // Same delay and duration as the jump, so the icon reaches half size just as it lands.
    Tweens::Scale(flying, Vec3(0.5f), 0.75f).SetDelay(0.3f);
}

}  // namespace Kelvarn::inline UI::inline Screens
