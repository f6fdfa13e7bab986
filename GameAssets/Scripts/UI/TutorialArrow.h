#pragma once

#include "GameAssets/Scripts/Common/Basics.h"

namespace Kelvarn::inline UI {

/// The arrow that points at the button of a tutorial step, from above unless inverted. From above it has
/// several places about the button, and stands at the first of them that hides no text.
class TutorialArrow final : public Component {
public:
    void Describe(Fields& fields) override;

    /// Points from below instead, or from above again.
    void Invert();

    /// From now on stands at the first place from above that lies within the screen and meets no text on
    /// it, or at the first place when none does. It looks again every frame, since a button may still be
    /// finding its place, as in a list that is being built anew.
    void StandClearOfText(SceneObject& onScreen);

private:
    void OnCreate() override;
    void OnLateFrame() override;

    void ChoosePlace();

    Ref<SceneObject> fromUpArrow;
    Ref<SceneObject> fromDownArrow;
    /// In the order of choice. Each is the room that its pointer takes as it nods.
    std::vector<Ref<Rect>> fromUpPlaces;
    Ref<SceneObject> screen;
};

}  // namespace Kelvarn::inline UI
