#pragma once

#include "GameAssets/Scripts/Common/Singleton.h"
#include "GameAssets/Scripts/Talents/TalentsData.h"
#include "GameAssets/Scripts/Talents/TalentsParameters.h"

namespace Kelvarn::inline Talents {

/// The next to buy, one after that, one that has been bought.
enum class ETalentState { Active, Inactive, Purchased };

/// The hero's one track of talents, which are bought strictly in order.
class TalentsManager final : public Singleton<TalentsManager> {
public:
    void Initialize();

    ETalentState GetState(int index) const;
    bool CanPurchase() const;

    /// Does nothing unless CanPurchase holds.
    void PurchaseNext();

    /// The sum of the talents of that type that have been bought.
    float GetTotalValue(ETalentType type) const;

    /// False while the talent that opens the card has not been bought. `level` is what its lock then shows.
    bool IsCardAvailable(const CardConfig& card, int& level) const;

private:
    /// A count beyond the track, which a later version may have shortened, means all of it.
    int CountPurchased() const;

    Ref<const TalentsParameters> parameters;
    TalentsData* data = nullptr;
};

}  // namespace Kelvarn::inline Talents
