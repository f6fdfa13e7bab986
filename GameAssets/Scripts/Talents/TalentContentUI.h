#pragma once

#include "Engine/UI/LayoutGroup.h"
#include "GameAssets/Scripts/Talents/TalentsParameters.h"
#include "GameAssets/Scripts/UI/Buttons/ButtonUI.h"

namespace Kelvarn::inline Talents {

/// One place on the hero page's talent track: the talent's picture on a background for the next to buy, one
/// that is yet to come or one that has been bought, and a dot while the next one can be bought. A tap opens
/// the talent's popup.
class TalentContentUI final : public Component {
public:
    void Describe(Fields& fields) override;

    /// The track zigzags: of every four places, the second keeps to the left and the fourth to the right.
    void SetNode(int index, const TalentNode& node);

    Ref<ButtonUI> Button() const { return button; }

    /// The point where the lines of the track meet this place.
    Ref<Rect> Pivot() const { return pivot; }

    int Index() const { return index; }

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    void UpdateState();
    void OnClick();

    Ref<ButtonUI> button;
    Ref<Image> icon;
    Ref<LayoutGroup> layout;
    Ref<Rect> pivot;
    Ref<SceneObject> normalState;
    Ref<SceneObject> specialState;  // For a talent that opens a card.
    std::vector<Ref<SceneObject>> activeBackgrounds;
    std::vector<Ref<SceneObject>> inactiveBackgrounds;
    std::vector<Ref<SceneObject>> purchasedBackgrounds;
    std::vector<Ref<SceneObject>> alerts;

    int index = 0;
    std::optional<TalentNode> node;
};

}  // namespace Kelvarn::inline Talents
