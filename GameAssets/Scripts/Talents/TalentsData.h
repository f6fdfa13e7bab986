/*
 * Saves the number of talents bought, which is enough because they are bought in order.
 */
#pragma once

#include "GameAssets/Scripts/Saves/SavedRecord.h"

namespace Kelvarn::inline Talents {

class TalentsData {
public:
    void Describe(Fields& fields) { fields("purchasedTalents", purchasedTalents); }

    // A negative saved number counts as 0, so a purchase after -3 stores 1.
    int PurchasedTalents() const { return std::max(purchasedTalents, 0); }

    void PurchaseTalent() {
        purchasedTalents = PurchasedTalents() + 1;
        SaveProgress();
    }

private:
    int purchasedTalents = 0;
};

}  // namespace Kelvarn::inline Talents
