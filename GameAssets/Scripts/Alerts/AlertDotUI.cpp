/*
 * Registers the dot as a component; its behaviour is in the header.
 */
#include "GameAssets/Scripts/Alerts/AlertDotUI.h"

namespace Kelvarn::inline UI {

const ComponentRegistration<AlertDotUI> registration;

}  // namespace Kelvarn::inline UI
