#include "GameAssets/Scripts/UI/Pages/StorePage/ArsenalShopPage.h"

#include "Engine/UI/Canvas.h"

namespace Kelvarn {

const ComponentRegistration<ArsenalShopPage> registration;

void ArsenalShopPage::OnDisable() {
    // A scroll toward a block that is under way would carry the view off the top again.
    Tweens::Kill(*scrollRect);
    Canvas::UpdateLayout();
    scrollRect->SetNormalizedPosition({scrollRect->NormalizedPosition().x, 1});
}

}  // namespace Kelvarn
