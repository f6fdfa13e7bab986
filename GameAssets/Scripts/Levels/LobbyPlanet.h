#pragma once

#include "GameAssets/Scripts/Common/Basics.h"

namespace Kelvarn::inline Levels {

/// The planet of the selected stage, turning in the lobby. A locked stage shows none.
class LobbyPlanet final : public Component {
private:
    void OnCreate() override;
    void Refresh();

    Ref<SceneObject> currentPlanet;
};

}  // namespace Kelvarn::inline Levels
