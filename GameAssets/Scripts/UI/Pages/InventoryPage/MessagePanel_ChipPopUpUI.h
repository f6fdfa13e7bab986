#pragma once

#include "GameAssets/Scripts/Common/Basics.h"

namespace Kelvarn::inline UI {

/// A notice that fades in, stays a while and fades out. Its text is its template's.
class MessagePanel_ChipPopUpUI final : public Component {
public:
    void Describe(Fields& fields) override;

    /// From the start again, also while it is showing.
    void ShowMessage();

private:
    void OnCreate() override;
    Routine ShowSequence();

    float fadeDuration = 0.5f;
    float visibleDuration = 2.5f;

    Ref<CanvasGroup> canvasGroup;
    RoutineHandle currentRoutine;
};

}  // namespace Kelvarn::inline UI
