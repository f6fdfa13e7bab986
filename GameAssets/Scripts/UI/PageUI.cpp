#include "GameAssets/Scripts/UI/PageUI.h"

namespace Kelvarn::inline UI {

const ComponentRegistration<PageUI> registration;

}  // namespace Kelvarn::inline UI
