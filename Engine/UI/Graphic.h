#pragma once

#include "Engine/Rendering/QuadList.h"
#include "Engine/Resources/Color.h"
#include "Engine/UI/Rect.h"

namespace Engine {

/// Something that a canvas draws in its object's rectangle, behind the object's children.
class Graphic : public Widget {
public:
    void Describe(Fields& fields) override;

    Color GetColor() const { return color; }
    void SetColor(Color value) { color = value; }

    /// Whether a touch on its rectangle stops here, seen or not. Most graphics let touches through.
    bool TakesPointer() const { return takesPointer; }
    void SetTakesPointer(bool value) { takesPointer = value; }

    /// `opacity` is that of the canvas groups above it.
    virtual void Draw(QuadList& quads, float opacity) const = 0;

protected:
    void OnEnable() override { GetRect().graphics.push_back(this); }
    void OnDisable() override { std::erase(GetRect().graphics, this); }

    /// Makes it what its rectangle fits, unless a layout group is that.
    void OfferSize(Ref<IMeasurable> measurable);

    /// How many pixels one unit of its rectangle covers.
    float PixelsPerUnit() const;

private:
    Color color;
    bool takesPointer = false;
};

}  // namespace Engine
