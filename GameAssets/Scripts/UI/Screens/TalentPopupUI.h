#pragma once

#include "GameAssets/Scripts/Talents/TalentsParameters.h"
#include "GameAssets/Scripts/UI/PopupUI.h"

namespace Kelvarn::inline UI::inline Screens {

/// One talent of the track: what it gives and, while it is the next to buy, its two prices and the button
/// that buys it. A talent that opens a card shows the card's look and a button that shows the card.
class TalentPopupUI final : public PopupUI {
public:
    struct Parameters : ScreenParameters {
        int Index = 0;  // The place on the track.
        TalentNode Node;
    };

    void Describe(Fields& fields) override;
    void Show(const AnyScreenParameters& parameters = {}) override;

    Ref<ButtonUI> UpgradeButton() const { return upgradeButton; }

private:
    void FillData();
    void OnUpgradeClicked();
    void OnCardClicked();

    Ref<Label> titleText;
    Ref<Image> icon;
    Ref<Label> descriptionText;
    Ref<Label> priceText;
    Ref<Label> currentPointsText;
    Ref<Label> pointsPriceText;
    Ref<ButtonUI> upgradeButton;
    Ref<SceneObject> activeState;
    Ref<SceneObject> inactiveState;
    Ref<SceneObject> purchasedState;
    Ref<SceneObject> normalObject;
    Ref<SceneObject> cardObject;
    Ref<ButtonUI> cardButton;

    std::optional<Parameters> parameters;
};

}  // namespace Kelvarn::inline UI::inline Screens
