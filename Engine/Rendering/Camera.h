#pragma once

#include "Engine/Rendering/Lighting.h"
#include "Engine/Rendering/Texture.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/Roster.h"

namespace Engine {

/// Looks along its object's forward and draws what it sees onto the screen, under the canvases, or into a
/// texture.
class Camera final : public Component {
public:
    void Describe(Fields& fields) override;

    /// The camera that draws onto the screen: of those without a texture the last one enabled, or none.
    static Ref<Camera> Main();

    /// A camera whose texture is gone draws nothing.
    void SetTargetTexture(const Texture& texture) { target = texture; }
    Ref<const Texture> TargetTexture() const { return target.value_or(nullptr); }

    Vec2 WorldToScreen(Vec3 point) const;
    Ray RayThrough(Vec2 screenPoint) const;

    /// In pixels.
    Vec2 PictureSize() const;
    Mat4 WorldToClip() const;

    const Lighting& GetLighting() const { return lighting; }
    Color Background() const { return background; }
    bool ShowsSky() const { return showsSky; }

private:
    void OnEnable() override { roster.Join(*this); }
    void OnDisable() override { roster.Leave(); }

    /// How far the picture reaches to the right and up at a depth of 1.
    Vec2 HalfExtent() const;

    float fieldOfView =
        45;  // Vertical, at 9:16. A taller screen keeps the width and sees more above and below.
    Vec2 depthRange{0.5f, 150};
    Color background{0, 0, 0, 0};
    bool showsSky = false;
    Lighting lighting;

    std::optional<Ref<const Texture>> target;
    Roster<Camera> roster;
};

}  // namespace Engine
