/*
 * Holds five switches that start as false and are filled through Describe; the getters only read
 * them, and no setter is offered.
 */
#pragma once

#include "GameAssets/Scripts/Common/ParametersAsset.h"

namespace Kelvarn::inline Debugging {

/// The switches of developers and testers. All are off in the game that players get.
class DebugParameters final : public ParametersAsset<DebugParameters> {
public:
    // A new switch needs its line here as well as a member and a getter, since a member not named
    // in Describe keeps its default of false.
    void Describe(Fields& fields) override {
        fields("isCheatsEnabled", isCheatsEnabled);
        fields("isLoggerEnabled", isLoggerEnabled);
        fields("fakeIAPPurchases", fakeIAPPurchases);
        fields("lockCardsSelection", lockCardsSelection);
        fields("disableHeroFire", disableHeroFire);
    }

    bool IsCheatsEnabled() const { return isCheatsEnabled; }
    bool IsLoggerEnabled() const { return isLoggerEnabled; }
    bool FakeIAPPurchases() const { return fakeIAPPurchases; }
    bool LockCardsSelection() const { return lockCardsSelection; }
    bool DisableHeroFire() const { return disableHeroFire; }

private:
    bool isCheatsEnabled = false;
    bool isLoggerEnabled = false;
    bool fakeIAPPurchases = false;
    bool lockCardsSelection = false;
    bool disableHeroFire = false;
};

}  // namespace Kelvarn::inline Debugging
