/*
 * Registers the component, whose one action is in OnEnable.
 */
#include "GameAssets/Scripts/Audio/SoundOnEnable.h"

namespace Kelvarn::inline Audio {

const ComponentRegistration<SoundOnEnable> registration;

}  // namespace Kelvarn::inline Audio
