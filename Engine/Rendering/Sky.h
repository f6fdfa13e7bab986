#pragma once

#include <vector>

#include "Engine/Rendering/QuadList.h"
#include "Engine/Rendering/Sprite.h"
#include "Engine/Resources/Asset.h"

namespace Engine {

/// A backdrop of colour bands and twinkling stars, behind all that a camera with `showsSky` sees.
class Sky final : public Asset {
public:
    void Describe(Fields& fields) override;

    static Ref<const Sky> Current() { return current; }
    static void SetCurrent(Ref<const Sky> sky) { current = sky; }

    /// Fills the square from -1 to 1, for a picture of that ratio of width to height.
    void Draw(QuadList& quads, float aspect) const;

private:
    static inline Ref<const Sky> current;

    std::vector<Color> colors;  // Evenly spread from the top down.
    Ref<const Sprite> starSprite;
    int starCount = 0;
    Vec2 starSizes{0.004f, 0.012f};  // As shares of the picture's width.
};

}  // namespace Engine
