#pragma once

#include "GameAssets/Scripts/Common/Basics.h"
#include "GameAssets/Scripts/Economy/ECurrencyType.h"
#include "GameAssets/Scripts/StoreChests/StoreChestsParameters.h"

namespace Kelvarn::inline UI {

/// The price on a chest's open button: an amount with either a gem or the chest's key beside it.
class OpenStoreChestButton final : public Component {
public:
    void Describe(Fields& fields) override;

    /// Gems for the hard currency, the key for any other.
    void SetUpPriceHolder(int price, ECurrencyType currency);
    void SetCustomKeyIcon(Ref<const Sprite> sprite);

    Label& PriceText() const { return *openPriceText; }

    /// Which of a chest's two openings the player's keys pay for.
    struct KeyPayments {
        bool x1 = false;   // At least one key.
        bool x10 = false;  // At least ten.
    };

    /// Prices a chest's two openings, in keys where the player holds enough of them, else in gems, which
    /// are drawn red when they are short.
    static KeyPayments SetUpChestPrices(OpenStoreChestButton& x1, OpenStoreChestButton& x10,
                                        const StoreChestsParameters::StoreChest& chest,
                                        Ref<const Sprite> keyIcon);

    /// Takes the keys or the gems for so many chests; false, with nothing taken, when they are short.
    static bool PayForChests(int chests, bool withKeys, int hardPrice, ECurrencyType keyType);

private:
    Ref<Label> openPriceText;
    Ref<Image> hardCurrencyIcon;
    Ref<Image> keyCurrencyIcon;
};

}  // namespace Kelvarn::inline UI
