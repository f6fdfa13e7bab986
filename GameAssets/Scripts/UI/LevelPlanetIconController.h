#pragma once

#include "GameAssets/Scripts/Common/Basics.h"

namespace Kelvarn {

/// A stage's planet as an icon, turning slowly clockwise for as long as it is shown.
class LevelPlanetIconController final : public Component {
public:
    void Describe(Fields& fields) override;

    void SetUpNewIcon(Ref<const Sprite> sprite) { levelPlanetImage->SetSprite(sprite); }

private:
    void OnFirstFrame() override;

    Ref<Image> levelPlanetImage;
    float rotationSpeed = 30;  // Degrees a second.
};

}  // namespace Kelvarn
