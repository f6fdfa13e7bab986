#pragma once

#include "Engine/UI/Button.h"
#include "Engine/UI/Rect.h"
#include "GameAssets/Scripts/UI/PageUI.h"

namespace Kelvarn {

/// One tab of the lobby's bottom bar. The chosen tab widens, lifts and enlarges its icon and shows its name.
class LobbyPageButton final : public Component {
public:
    void Describe(Fields& fields) override;

    UI::PageType PageType() const { return pageType; }
    Ref<Engine::Button> Button() const { return button; }

    void TurnButton(bool turn);

private:
    void OnCreate() override;
    void OnClick();

    Ref<Engine::Button> button;
    UI::PageType pageType = UI::PageType::None;
    float expandedWidth = 300;
    float collapsedWidth = 190;
    float duration = 0.4f;  // Seconds.
    Ref<Image> backgroundImage;
    Ref<Image> buttonIconImage;
    Ref<Label> buttonNameText;
    float iconScale = 0.7f;
    Ref<const Sprite> active_closed_button;
    Ref<const Sprite> active_open_button;
    Ref<Rect> rectTransform;
    Vec3 positionChangeOfIconWithBottomText{0, 0, 0};
    Vec3 initialIconSize{1, 1, 1};
    Vec3 initialPositionOfIcon{0, 0, 0};
};

}  // namespace Kelvarn
