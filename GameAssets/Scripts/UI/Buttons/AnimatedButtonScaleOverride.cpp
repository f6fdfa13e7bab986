/*
 * Binds a button to its own pressed scale, applied on the first frame because the button's
 * OnCreate sets the default.
 */
#include "GameAssets/Scripts/UI/Buttons/AnimatedButtonScaleOverride.h"

namespace Kelvarn::inline UI {

const ComponentRegistration<AnimatedButtonScaleOverride> registration;

void AnimatedButtonScaleOverride::Describe(Fields& fields) {
    fields("button", button);
    fields("scale", scale);
}

}  // namespace Kelvarn::inline UI
