#pragma once

#include "GameAssets/Scripts/Cards/CardConfig.h"
#include "GameAssets/Scripts/UI/ImageSwitcher.h"

namespace Kelvarn::inline UI {

/// One slot of the row of collected cards in the card choice: the hero's, or one turret kind's. It counts
/// that owner's cards of the run as stars, and a full row of stars as a level.
class CollectedCardContentUI final : public Component {
public:
    void Describe(Fields& fields) override;

    /// Takes the slot for the card's owner; none, or a card without a turret, stands for the hero.
    void AssignTurret(Ref<const CardConfig> cardConfig);

    /// Lights one more star. An animated one pulses, and a level reached with it leaves the row lit.
    void AddPoint(bool animate);

    /// Pops the slot in.
    void AnimateState();

    /// None for the hero's slot and for one that is not in use.
    Ref<const TurretConfig> AssignedTurret() const { return assignedTurret; }
    bool IsActive() const { return isActive; }

private:
    void OnCreate() override;

    void ShowLevel();

    Ref<SceneObject> normalState;
    Ref<Image> icon;
    Ref<Image> _bg;
    Ref<Label> levelText;
    Ref<Label> _countText;
    Ref<SceneObject> _countObject;
    std::vector<Ref<ImageSwitcher>> stars;
    std::vector<Ref<const Sprite>> _bgSprites;  // By level, from 0.

    Ref<const TurretConfig> assignedTurret;
    int points = 0;
    int level = 1;
    bool isActive = false;
};

}  // namespace Kelvarn::inline UI
