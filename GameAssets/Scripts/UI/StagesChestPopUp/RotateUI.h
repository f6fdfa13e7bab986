#pragma once

#include "GameAssets/Scripts/Common/Basics.h"

namespace Kelvarn::inline UI {

/// Keeps its object turning in the plane of the screen, in game time; a positive speed turns it
/// anticlockwise.
class RotateUI final : public Component {
public:
    void Describe(Fields& fields) override { fields("rotationSpeed", rotationSpeed); }

private:
    void OnFrame() override;

    float rotationSpeed = 45;  // Degrees a second.
};

}  // namespace Kelvarn::inline UI
