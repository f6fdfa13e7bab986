/*
 * Registers the component, whose behaviour comes entirely from BehaviourSingleton.
 */
#include "GameAssets/Scripts/MainMenuHeroPreview.h"

namespace Kelvarn {

const ComponentRegistration<MainMenuHeroPreview> registration;

}  // namespace Kelvarn
