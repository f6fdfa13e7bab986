/*
 * Switches a build place between its looks by turning three models on and off, and animates the
 * arrow and the place's own scale with tweens. ShowEmpty opens the time in which a place can be
 * chosen and StopShowing ends it; ShowDisabled and Hide then set how a place that stayed free
 * looks.
 */
#include "GameAssets/Scripts/Turrets/TurretSlot.h"

namespace Kelvarn::inline Turrets {

const ComponentRegistration<TurretSlot> registration;

void TurretSlot::Describe(Fields& fields) {
    fields("_renderer", _renderer, Optional);
    fields("_simpleModel", _simpleModel);
    fields("_ultraModel", _ultraModel);
    fields("_disabledModel", _disabledModel);
    fields("_arrow", _arrow);
}

void TurretSlot::ShowEmpty(bool isUltra) {
    _isUltra = isUltra;
    _ultraModel->SetActive(isUltra);
    _simpleModel->SetActive(!isUltra);
    _disabledModel->SetActive(false);

    // The old bob is killed and the arrow put back to 0 first, so that a repeated call neither
    // stacks two endless tweens nor starts from half height. The bob runs in real time because the
    // battle's time scale is 0 while the player chooses.
    Tweens::Kill(*_arrow);
    _arrow->SetLocalPosition(Vec3(0));
    Tweens::LocalMove(*_arrow, Vec3(0, ArrowHeight, 0), ArrowBobSeconds)
        .SetLoops(Endless, Loop::Yoyo)
        .UseRealTime();
    _arrow->Object().SetActive(true);

    // A shrink begun by Hide may still be running and would pull the scale back to 0, so it is
    // killed before the scale is restored.
    Tweens::Kill(GetTransform());
    GetTransform().SetLocalScale(Vec3(1));
}

void TurretSlot::StopShowing() {
    Tweens::Kill(GetTransform());
    GetTransform().SetLocalScale(Vec3(1));
    _arrow->Object().SetActive(false);
    Tweens::Kill(*_arrow);
    _arrow->SetLocalPosition(Vec3(0));
}

void TurretSlot::ShowDisabled() {
    _disabledModel->SetActive(true);
    _ultraModel->SetActive(false);
    _simpleModel->SetActive(false);
}

void TurretSlot::Hide() {
    Tweens::Kill(GetTransform());
    Tweens::Scale(GetTransform(), Vec3(0), HideSeconds);
}

}  // namespace Kelvarn::inline Turrets
