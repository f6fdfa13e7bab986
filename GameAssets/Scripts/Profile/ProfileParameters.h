#pragma once

#include "GameAssets/Scripts/Common/ParametersAsset.h"

namespace Kelvarn::inline Profile {

class ProfileParameters final : public ParametersAsset<ProfileParameters> {
public:
    void Describe(Fields& fields) override { fields("levels", levels); }

    /// At index i, the experience that leads from level i to the next. Levels are counted from 1.
    const std::vector<int>& Levels() const { return levels; }

private:
    std::vector<int> levels;
};

}  // namespace Kelvarn::inline Profile
