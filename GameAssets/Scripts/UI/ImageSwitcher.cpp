/*
 * Binds the image and the two sprites that SetActive chooses between.
 */
#include "GameAssets/Scripts/UI/ImageSwitcher.h"

namespace Kelvarn::inline UI {

const ComponentRegistration<ImageSwitcher> registration;

void ImageSwitcher::Describe(Fields& fields) {
    fields("image", image);
    fields("activeSprite", activeSprite);
    fields("inactiveSprite", inactiveSprite);
}

}  // namespace Kelvarn::inline UI
