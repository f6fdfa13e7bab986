#pragma once

#include "Engine/Rendering/Sprite.h"
#include "Engine/UI/Graphic.h"

namespace Engine {

/// A sprite, tinted by the colour; without a sprite, the colour alone.
class Image final : public Graphic {
public:
    enum class Mode {
        /// As large as it can be in its own proportions.
        Fit,
        Stretch,
        /// In nine slices: the four quarters keep their size in the corners, and the middle row and column
        /// stretch between them. A rectangle too small for the quarters shrinks them.
        Sliced,
    };

    void Describe(Fields& fields) override;
    void Draw(QuadList& quads, float opacity) const override;

    Ref<const Sprite> GetSprite() const { return sprite; }
    void SetSprite(Ref<const Sprite> value) { sprite = value; }

private:
    void DrawSliced(QuadList& quads, Paint paint) const;

    Ref<const Sprite> sprite;
    Mode mode = Mode::Fit;
    float sliceScale = 1;
    float glow = 0;  // From 0, which covers what is behind it, to 1, which only adds light.
};

}  // namespace Engine
