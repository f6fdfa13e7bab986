/*
 * Reads a product's designer fields and takes the store's price into mutable members, so that even
 * a const product can be updated at run time.
 */
#include "GameAssets/Scripts/Services/IAP/IAPConfig.h"

namespace Kelvarn::inline Integrations::inline IAP {

void IAPConfig::Describe(Fields& fields) {
    DataBankItem::Describe(fields);
    fields("productId", productId);
    fields("rewardType", rewardType);
    fields("rewards", rewards);
    fields("extraRewards", extraRewards);
    fields.Require(!productId.empty(), "productId", "must name the store's product");
}

void IAPConfig::SetDataFromStore(double storePrice, std::string storeCurrencyCode) const {
    price = storePrice;
    currencyCode = std::move(storeCurrencyCode);
    isStoreDataLoaded = true;
    // Raised last, so that listeners already find the price, the currency and the loaded flag set.
    OnStoreDataLoaded.Raise();
}

}  // namespace Kelvarn::inline Integrations::inline IAP
