#pragma once

#include "GameAssets/Scripts/Tutorials/FocusTutorialStep.h"

namespace Kelvarn::inline Tutorials {

/// The focus on one of the game's own buttons.
template <std::derived_from<ScreenUI> T>
class FocusOnButtonUITutorialStep final : public FocusTutorialStep<T, ButtonUI> {
public:
    using FocusTutorialStep<T, ButtonUI>::FocusTutorialStep;
};

}  // namespace Kelvarn::inline Tutorials
