#include "GameAssets/Scripts/UI/Screens/LoadingScreenUI.h"

namespace Kelvarn::inline UI::inline Screens {

const ComponentRegistration<LoadingScreenUI> registration;

}  // namespace Kelvarn::inline UI::inline Screens
