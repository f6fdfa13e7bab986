#pragma once

#include "GameAssets/Scripts/Saves/SavedRecord.h"
#include "GameAssets/Scripts/TimeManager.h"

namespace Kelvarn::inline Energy {

/// The two clocks of energy. The amount itself is a currency.
class EnergyData {
public:
    void Describe(Fields& fields) {
        fields("lastFreeReceiptByRegeneration", lastFreeReceiptByRegeneration);
        fields("lastFreeReceiptForAd", lastFreeReceiptForAd);
    }

    /// From when the next unit is counted; 0 before the first run.
    std::int64_t LastFreeReceiptByRegeneration() const { return lastFreeReceiptByRegeneration; }
    std::int64_t LastFreeReceiptForAd() const { return lastFreeReceiptForAd; }

    void ResetLastFreeReceiptRegenerationTime(std::int64_t time) {
        lastFreeReceiptByRegeneration = time;
        SaveProgress();
    }

    void ResetLastFreeReceiptAdvertising() {
        lastFreeReceiptForAd = TimeManager::CurrentTime();
        SaveProgress();
    }

private:
    std::int64_t lastFreeReceiptByRegeneration = 0;
    std::int64_t lastFreeReceiptForAd = 0;
};

}  // namespace Kelvarn::inline Energy
