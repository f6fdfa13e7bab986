#pragma once

#include "GameAssets/Scripts/Common/Basics.h"

namespace Engine {
class Camera;
}

namespace Kelvarn::inline UI {

/// A damage number that pops up where a hit landed, drifts up and fades.
class FloatingText final : public Component {
public:
    static constexpr float DisappearDuration = 0.3f;

    void Describe(Fields& fields) override;

    /// Places it over a point of the world and starts its fade.
    void Init(int value, Vec3 position);
    void SetColor(Color color);

private:
    static Ref<Camera> MainCamera();

    Ref<CanvasGroup> canvasGroup;
    Ref<Label> valueText;
    std::string valueTextFormat = "{0}";

    static inline Ref<Camera> camera;
};

/// Makes damage numbers.
class FloatingTextCreator {
public:
    /// The number is the damage cut to a whole number.
    static void Create(float damage, Vec3 position, std::optional<Color> color = std::nullopt);
};

}  // namespace Kelvarn::inline UI
