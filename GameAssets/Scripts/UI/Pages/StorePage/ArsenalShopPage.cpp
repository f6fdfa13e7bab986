#include "GameAssets/Scripts/UI/Pages/StorePage/ArsenalShopPage.h"

#include "GameAssets/Scripts/Common/Extensions.h"

namespace Kelvarn {

const ComponentRegistration<ArsenalShopPage> registration;

void ArsenalShopPage::OnDisable() {
    // A scroll toward a block that is under way would carry the view off the top again.
    Tweens::Kill(*scrollRect);
    ScrollToTop(*scrollRect);
}

}  // namespace Kelvarn
