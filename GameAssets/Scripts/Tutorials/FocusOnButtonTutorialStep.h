#pragma once

#include "GameAssets/Scripts/Tutorials/FocusTutorialStep.h"

namespace Kelvarn::inline Tutorials {

/// The focus on one of the engine's standard buttons, such as the lobby's tabs.
template <std::derived_from<ScreenUI> T>
class FocusOnButtonTutorialStep final : public FocusTutorialStep<T, Engine::Button> {
public:
    using FocusTutorialStep<T, Engine::Button>::FocusTutorialStep;
};

}  // namespace Kelvarn::inline Tutorials
