/*
 * Registers the lock component, whose behaviour is inline in its class.
 */
#include "GameAssets/Scripts/UI/AutoPatrolPopUp/QuickPatrolButton.h"

namespace Kelvarn {

const ComponentRegistration<QuickPatrolButton> registration;

}  // namespace Kelvarn
