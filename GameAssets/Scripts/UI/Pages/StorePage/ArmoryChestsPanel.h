#pragma once

#include "GameAssets/Scripts/UI/Pages/StorePage/StoreChestContainerUI.h"

namespace Kelvarn::inline UI {

class StorePage;

/// The store's two chests, the warrior chest and the glory chest, each in a row of its own.
class ArmoryChestsPanel final : public Component {
public:
    void Describe(Fields& fields) override;

    /// To the gem packs of the store that holds it; outside a store it stays where it is.
    void ScrollToHardIAPs();

    Ref<StoreChestContainerUI> WarriorChestContainer() const { return warriorChestContainer; }
    Ref<StoreChestContainerUI> GloryChestContainer() const { return gloryChestContainer; }

private:
    void OnCreate() override;
    void OnFirstFrame() override;

    Ref<StoreChestContainerUI> warriorChestContainer;
    Ref<StoreChestContainerUI> gloryChestContainer;
    Ref<StorePage> storePage;
};

}  // namespace Kelvarn::inline UI
