/*
 * Reads the designer's three sets, checks that each sits in the field of its own type, and picks
 * one by type.
 */
#include "GameAssets/Scripts/SpecialPack/SpecialPackParameters.h"

namespace Kelvarn::inline SpecialPack {

void SpecialPackParameters::Describe(Fields& fields) {
    fields("DailyPack", DailyPack);
    fields("WeeklyPack", WeeklyPack);
    fields("MonthlyPack", MonthlyPack);

    fields.Require(DailyPack.SetType == SpecialPackSetType::Daily, "DailyPack", "its SetType must be Daily");
    fields.Require(WeeklyPack.SetType == SpecialPackSetType::Weekly, "WeeklyPack",
                   "its SetType must be Weekly");
    fields.Require(MonthlyPack.SetType == SpecialPackSetType::Monthly, "MonthlyPack",
                   "its SetType must be Monthly");
}

// The reference points into this asset, so it must not outlive it.
const SpecialPackData::SpecialPackSet& SpecialPackParameters::GetSpecialPack(
    SpecialPackSetType setType) const {
    if (setType == SpecialPackSetType::Daily) return DailyPack;
    // What is neither Daily nor Weekly falls to monthly, as in SpecialPackData::SetOf, so offers
    // and saved counts stay matched.
    return setType == SpecialPackSetType::Weekly ? WeeklyPack : MonthlyPack;
}

}  // namespace Kelvarn::inline SpecialPack
