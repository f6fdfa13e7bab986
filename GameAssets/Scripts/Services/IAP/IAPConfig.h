#pragma once

#include "GameAssets/Scripts/Common/DataBanks/DataBank.h"
#include "GameAssets/Scripts/Rewards/Reward.h"
#include "GameAssets/Scripts/Services/IAP/EIAPRewardType.h"

namespace Kelvarn::inline Integrations::inline IAP {

/// A product sold in the app store, with what it grants. Its price and currency come from the store at run
/// time, so they are no designer data and stay unknown until a store tells them.
class IAPConfig final : public DataBanks::DataBankItem {
public:
    void Describe(Fields& fields) override;

    const std::string& ProductID() const { return productId; }
    EIAPRewardType RewardType() const { return rewardType; }
    const std::vector<Reward>& Rewards() const { return rewards; }

    /// A bonus that is shown beside the rewards.
    const std::vector<Reward>& ExtraRewards() const { return extraRewards; }

    double Price() const { return price; }
    const std::string& CurrencyCode() const { return currencyCode; }
    bool IsStoreDataLoaded() const { return isStoreDataLoaded; }

    /// Takes the price that the store asks, in its currency, and tells the price buttons.
    void SetDataFromStore(double storePrice, std::string storeCurrencyCode) const;

    mutable Event<> OnStoreDataLoaded;

private:
    std::string productId;
    EIAPRewardType rewardType = EIAPRewardType::Reward;
    std::vector<Reward> rewards;
    std::vector<Reward> extraRewards;

    // What the store tells, beside the designer's record.
    mutable double price = 0;
    mutable std::string currencyCode;
    mutable bool isStoreDataLoaded = false;
};

}  // namespace Kelvarn::inline Integrations::inline IAP
