#pragma once

#include <vector>

#include "Engine/Effects/Stroke.h"
#include "Engine/Rendering/Drawable.h"

namespace Engine {

/// A line that thins and fades along the way that its object has come.
class TrailRenderer final : public Drawable {
public:
    void Describe(Fields& fields) override;
    void Draw(WorldView& view) const override;

    /// How long a piece of the trail lasts, in seconds of game time.
    float Duration() const { return duration; }
    void SetDuration(float seconds) { duration = seconds; }

    float WidthMultiplier() const { return widthMultiplier; }
    void SetWidthMultiplier(float value) { widthMultiplier = value; }

private:
    struct Mark {
        Vec3 position;
        double time;
    };

    void OnEnable() override;
    void OnLateFrame() override;

    Stroke stroke;
    float duration = 0.2f;
    float widthMultiplier = 1;
    std::vector<Mark> marks;  // The oldest first.
};

}  // namespace Engine
