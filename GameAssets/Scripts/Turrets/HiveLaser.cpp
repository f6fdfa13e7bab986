/*
 * Registers the marker as a component, which is all it needs.
 */
#include "GameAssets/Scripts/Turrets/HiveLaser.h"

namespace Kelvarn::inline Turrets {

const ComponentRegistration<HiveLaser> registration;

}  // namespace Kelvarn::inline Turrets
