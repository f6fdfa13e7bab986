/*
 * Spins the icon at a steady rate, one full turn to each loop of an endless tween.
 */
#include "GameAssets/Scripts/UI/LevelPlanetIconController.h"

namespace Kelvarn {

const ComponentRegistration<LevelPlanetIconController> registration;

void LevelPlanetIconController::Describe(Fields& fields) {
    fields("levelPlanetImage", levelPlanetImage);
    fields("rotationSpeed", rotationSpeed);
    // OnFirstFrame divides by the speed.
    fields.Require(rotationSpeed > 0, "rotationSpeed", "must be above 0");
}

void LevelPlanetIconController::OnFirstFrame() {
    // At the default 30 a turn takes 12 seconds; linear easing hides the seam between turns.
    Tweens::Rotate(GetTransform(), {0, 0, -360}, 360 / rotationSpeed)
        .SetEase(Ease::Linear)
        .SetLoops(Endless, Loop::Restart);
}

}  // namespace Kelvarn
