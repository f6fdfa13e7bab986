#pragma once

#include "GameAssets/Scripts/Saves/SavedRecord.h"

namespace Kelvarn::inline Profile {

class PlayerProfileData {
public:
    void Describe(Fields& fields);

    int Level() const { return level; }

    /// Gathered towards the next level.
    int Experience() const { return experience; }

    /// Raises the level by one at most; a surplus counts at the next call.
    void AddExperience(int value);

private:
    int level = 1;
    int experience = 0;
};

}  // namespace Kelvarn::inline Profile
