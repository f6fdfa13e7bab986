#pragma once

#include "GameAssets/Scripts/Common/Basics.h"

namespace Kelvarn::inline UI {

/// Shows one of two sprites, such as a star that is lit or not.
class ImageSwitcher final : public Component {
public:
    void Describe(Fields& fields) override;

    void SetActive(bool value) { image->SetSprite(value ? activeSprite : inactiveSprite); }

private:
    Ref<Image> image;
    Ref<const Sprite> activeSprite;
    Ref<const Sprite> inactiveSprite;
};

}  // namespace Kelvarn::inline UI
