#pragma once

#include "GameAssets/Scripts/Common/BehaviourSingleton.h"

namespace Kelvarn {

/// Marks the hero that stands in the lobby's hero set.
class MainMenuHeroPreview final : public BehaviourSingleton<MainMenuHeroPreview> {};

}  // namespace Kelvarn
