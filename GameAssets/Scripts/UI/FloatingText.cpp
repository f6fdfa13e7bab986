/*
 * Spawns a number on the HUD layer for a hit, moves it and removes it again.
 * FloatingTextCreator::Create makes the prefab, passes the damage to Init and then applies a color
 * if one is given. Init projects the world point to the canvas and starts two tweens, a fade and a
 * drift; nothing else has to clean the number up.
 */
#include "GameAssets/Scripts/UI/FloatingText.h"

#include "Engine/Rendering/Camera.h"
#include "Engine/UI/Canvas.h"
#include "GameAssets/Scripts/Common/Extensions.h"
#include "GameAssets/Scripts/GeneralParameters.h"
#include "GameAssets/Scripts/Global.h"
#include "GameAssets/Scripts/UI/UIController.h"

namespace Kelvarn::inline UI {

namespace {

constexpr float FadeDelay = 0.2f;
constexpr float Drift = 30;  // Canvas units.

}  // namespace

const ComponentRegistration<FloatingText> registration;

void FloatingText::Describe(Fields& fields) {
    fields("canvasGroup", canvasGroup);
    fields("valueText", valueText);
    fields("valueTextFormat", valueTextFormat);
}

Ref<Camera> FloatingText::MainCamera() {
    // One lookup serves all the numbers through the static reference, and is repeated only when
    // that is empty.
    if (!camera) camera = Camera::Main();
    return camera;
}

void FloatingText::Init(int value, Vec3 position) {
    if (const Ref<Camera> main = MainCamera())
        GetTransform().SetPosition(Canvas::FromScreen(main->WorldToScreen(position)));
    // Create cuts a hit of 0.4 to 0, which is shown here as 1.
    valueText->SetText(Format(valueTextFormat, std::max(value, 1)));

    // The fade outlasts the drift, 0.2 + 0.3 seconds against 0.3, so the object is destroyed at
    // its end.
    Tweens::Fade(*canvasGroup, 0, DisappearDuration)
        .SetDelay(FadeDelay)
        .SetEase(Ease::Linear)
        .OnComplete(this, [this] { Object().Destroy(); });

    const Vec2 direction = VisualRandom.InsideUnitCircle();
    // The absolute value keeps the drift from going down: a direction of (0.6, -0.8) moves the
    // number by (18, 24). It starts from the position set above, so the placement has to come
    // first.
    Tweens::Move(GetTransform(),
                 GetTransform().Position() + Vec3(direction.x, std::abs(direction.y), 0) * Drift,
                 DisappearDuration);
}

void FloatingText::SetColor(Color color) {
    valueText->SetColor(color);
}

void FloatingTextCreator::Create(float damage, Vec3 position, std::optional<Color> color) {
    const Ref<FloatingText> text = Global::GeneralParameters()->FloatingTextPrefab().Create(
        {.parent = Global::UIController()->HUDLayer()});
    text->Init(static_cast<int>(damage), position);
    if (color) text->SetColor(*color);
}

}  // namespace Kelvarn::inline UI
