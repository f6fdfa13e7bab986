/*
 * Holds the designer's three sets of timed offers as one asset, which the manager reads through
 * GetSpecialPack with the same set type that picks the saved counts.
 */
#pragma once

#include "GameAssets/Scripts/Common/ParametersAsset.h"
#include "GameAssets/Scripts/SpecialPack/SpecialPackData.h"

namespace Kelvarn::inline SpecialPack {

class SpecialPackParameters final : public ParametersAsset<SpecialPackParameters> {
public:
    void Describe(Fields& fields) override;

    const SpecialPackData::SpecialPackSet& GetSpecialPack(SpecialPackSetType setType) const;

    SpecialPackData::SpecialPackSet DailyPack;
    SpecialPackData::SpecialPackSet WeeklyPack;
    SpecialPackData::SpecialPackSet MonthlyPack;
};

}  // namespace Kelvarn::inline SpecialPack
