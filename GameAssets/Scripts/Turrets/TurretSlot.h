#pragma once

#include "Engine/Rendering/MeshRenderer.h"
#include "GameAssets/Scripts/Common/Basics.h"

namespace Kelvarn::inline Turrets {

/// One build place of a stage, with its looks: free for a first turret of a kind, free for one more beyond
/// that (ultra), not to be chosen now, and the arrow that bobs over a place that can be chosen. Its collider
/// takes the player's tap.
class TurretSlot final : public Component {
public:
    void Describe(Fields& fields) override;

    bool HaveTurret() const { return _haveTurret; }
    void AddTurret() { _haveTurret = true; }

    void ShowEmpty(bool isUltra);
    void StopShowing();
    void ShowDisabled();

    /// Shrinks the place away; the next ShowEmpty brings it back.
    void Hide();

private:
    static constexpr float ArrowHeight = 1;
    static constexpr float ArrowBobSeconds = 0.6f;
    static constexpr float HideSeconds = 0.2f;

    Ref<MeshRenderer> _renderer;
    Ref<SceneObject> _simpleModel;
    Ref<SceneObject> _ultraModel;
    Ref<SceneObject> _disabledModel;
    Ref<Transform> _arrow;
    bool _haveTurret = false;
    bool _isUltra = false;
};

}  // namespace Kelvarn::inline Turrets
