#pragma once

#include "Engine/Animation/Animator.h"
#include "GameAssets/Scripts/Common/Basics.h"

namespace Kelvarn {

/// The chest of the opening popup, which drops in, shakes and throws its lid open.
class ChestAnimatedOpeningScript final : public Component {
public:
    void Describe(Fields& fields) override;

    /// Plays the drop from the start; the action runs once the lid is open, `animationTime` seconds of game
    /// time later. A drop that starts again before then drops the earlier action.
    void PlayChestDropAnimation(Callback<> newAction);

    float AnimationTime() const { return animationTime; }

private:
    void OnOpened();

    Ref<Animator> anim;
    float animationTime = 1;
    Callback<> action;
    int drops = 0;  // Tells the latest drop's timer from those of earlier ones.
};

}  // namespace Kelvarn
