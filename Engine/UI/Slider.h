#pragma once

#include "Engine/UI/Rect.h"

namespace Engine {

/// A bar that shows a value in 0..1 by how much of its parent the fill covers, from the left.
class Slider final : public Widget {
public:
    void Describe(Fields& fields) override;

    float Value() const { return value; }

    /// Clamped to 0..1; what is not a number, such as 0 of 0, counts as 0.
    void SetValue(float newValue);

    Ref<Rect> Fill() const { return fill; }

private:
    void OnCreate() override { SetValue(value); }

    Ref<Rect> fill;
    float value = 0;
};

}  // namespace Engine
