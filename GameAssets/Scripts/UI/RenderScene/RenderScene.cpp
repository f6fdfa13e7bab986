/*
 * Registers the component, whose behaviour stands whole in the header.
 */
#include "GameAssets/Scripts/UI/RenderScene/RenderScene.h"

namespace Kelvarn {

const ComponentRegistration<RenderScene> registration;

}  // namespace Kelvarn
