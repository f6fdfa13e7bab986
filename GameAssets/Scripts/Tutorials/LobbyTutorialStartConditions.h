#pragma once

#include "GameAssets/Scripts/Tutorials/TutorialStartConditionsBase.h"

namespace Kelvarn::inline UI {
class ScreenUI;
}

namespace Kelvarn::inline Tutorials {

/// The triggers of the tutorials that teach a lobby feature after a number of played stages: they look each
/// time the lobby starts to show, and again after a new-turret popup, which comes first when the lobby opens
/// one.
class LobbyTutorialStartConditions : public TutorialStartConditionsBase {
public:
    explicit LobbyTutorialStartConditions(ETutorialType tutorialType);

    void Dispose() override;

private:
    void OnScreenShow(ScreenUI& screen);
    void OnScreenHidden(ScreenUI& screen);
};

}  // namespace Kelvarn::inline Tutorials
