#pragma once

// What nearly every script uses. The game's features each have a namespace within Kelvarn; those are inline,
// so that a script names the classes of any feature plainly.
#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Core/Event.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Random.h"
#include "Engine/Core/Time.h"
#include "Engine/Rendering/Sprite.h"
#include "Engine/Resources/Asset.h"
#include "Engine/Resources/Template.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Tweening/Tweens.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Label.h"

namespace Kelvarn {

using namespace Engine;

}  // namespace Kelvarn
