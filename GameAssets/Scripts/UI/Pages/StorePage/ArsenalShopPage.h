#pragma once

#include "Engine/UI/ScrollView.h"
#include "GameAssets/Scripts/Common/Basics.h"

namespace Kelvarn {

/// The store's subpage of chests and packs, one scroll view. Whoever leaves it finds it at its top again.
class ArsenalShopPage final : public Component {
public:
    void Describe(Fields& fields) override { fields("scrollRect", scrollRect); }

private:
    void OnDisable() override;

    Ref<ScrollView> scrollRect;
};

}  // namespace Kelvarn
