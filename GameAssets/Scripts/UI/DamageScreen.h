#pragma once

#include "GameAssets/Scripts/Audio/AudioID.h"

namespace Kelvarn::inline UI {

/// Flashes the whole screen each time the hero is hurt.
class DamageScreen final : public Component {
public:
    void Describe(Fields& fields) override {
        fields("canvasGroup", canvasGroup);
        fields("hurtSound", hurtSound);
    }

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnHeroDamaged();

    Ref<CanvasGroup> canvasGroup;
    AudioID hurtSound;
};

}  // namespace Kelvarn::inline UI
