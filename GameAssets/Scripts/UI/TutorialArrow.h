#pragma once

#include "GameAssets/Scripts/Common/Basics.h"

namespace Kelvarn::inline UI {

/// The arrow that points at the button of a tutorial step, from above unless inverted.
class TutorialArrow final : public Component {
public:
    void Describe(Fields& fields) override;

    /// Points from below instead, or from above again.
    void Invert();

private:
    void OnCreate() override;

    Ref<SceneObject> fromUpArrow;
    Ref<SceneObject> fromDownArrow;
};

}  // namespace Kelvarn::inline UI
