/*
 * Writes a chest's price in gems or keys, and takes the payment in either. SetUpChestPrices
 * decides for each opening whether keys cover it and returns that choice as KeyPayments; the
 * withKeys given to PayForChests has to match it for the player to pay what the button shows.
 */
#include "GameAssets/Scripts/UI/Pages/StorePage/OpenStoreChestButton.h"

#include "Engine/Core/Format.h"
#include "GameAssets/Scripts/UI/PriceColor.h"

namespace Kelvarn::inline UI {

const ComponentRegistration<OpenStoreChestButton> registration;

void OpenStoreChestButton::Describe(Fields& fields) {
    fields("openPriceText", openPriceText);
    fields("hardCurrencyIcon", hardCurrencyIcon);
    fields("keyCurrencyIcon", keyCurrencyIcon);
}

void OpenStoreChestButton::SetUpPriceHolder(int price, ECurrencyType currency) {
    openPriceText->SetText(Format("{0}", price));
    const bool isHard = currency == ECurrencyType::Hard;
    hardCurrencyIcon->Object().SetActive(isHard);
    keyCurrencyIcon->Object().SetActive(!isHard);
}

void OpenStoreChestButton::SetCustomKeyIcon(Ref<const Sprite> sprite) {
    keyCurrencyIcon->SetSprite(sprite);
}

OpenStoreChestButton::KeyPayments OpenStoreChestButton::SetUpChestPrices(
    OpenStoreChestButton& x1, OpenStoreChestButton& x10, const StoreChestsParameters::StoreChest& chest,
    Ref<const Sprite> keyIcon) {
    const int keys = GetAmount(chest.chestKeyType);
    const int gems = GetAmount(ECurrencyType::Hard);
    // Three keys give x1 a price of 1 key and leave x10 at Openx10Price in gems; twelve keys put
    // both in keys, at 1 and 10.
    const KeyPayments payments{.x1 = keys > 0, .x10 = keys >= 10};

    const auto price = [&](OpenStoreChestButton& holder, bool withKeys, int count, int hardPrice) {
        if (withKeys) {
            holder.SetUpPriceHolder(count, chest.chestKeyType);
            ColorPrice(holder.PriceText(), count, keys);
        } else {
            holder.SetUpPriceHolder(hardPrice, ECurrencyType::Hard);
            ColorPrice(holder.PriceText(), hardPrice, gems);
        }
        // Set in both cases, though the icon is hidden beside a gem price.
        holder.SetCustomKeyIcon(keyIcon);
    };
    price(x1, payments.x1, 1, chest.Openx1Price);
    price(x10, payments.x10, 10, chest.Openx10Price);
    return payments;
}

bool OpenStoreChestButton::PayForChests(int chests, bool withKeys, int hardPrice, ECurrencyType keyType) {
    // One key pays for one chest, whereas hardPrice is the whole sum for the opening and is not
    // multiplied by chests.
    return withKeys ? Spend(keyType, chests) : Spend(ECurrencyType::Hard, hardPrice);
}

}  // namespace Kelvarn::inline UI
