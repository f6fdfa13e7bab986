#pragma once

#include "GameAssets/Scripts/Tutorials/FocusOnButtonTutorialStep.h"
#include "GameAssets/Scripts/UI/Screens/LobbyScreenUI.h"

namespace Kelvarn::inline Tutorials {

/// The focus on one of the lobby's tabs, which are standard buttons, named by the lobby's accessor.
inline std::unique_ptr<ITutorialStep> FocusOnLobbyTab(Ref<LobbyPageButton> (LobbyScreenUI::*tab)() const) {
    return std::make_unique<FocusOnButtonTutorialStep<LobbyScreenUI>>(
        [tab](LobbyScreenUI& lobby) -> Ref<Button> {
            const Ref<LobbyPageButton> button = (lobby.*tab)();
            return button ? button->Button() : nullptr;
        },
        false);
}

}  // namespace Kelvarn::inline Tutorials
