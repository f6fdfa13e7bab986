/*
 * Adds experience to the saved profile and raises its level against the table in
 * ProfileParameters.
 */
#include "GameAssets/Scripts/Profile/PlayerProfileData.h"

#include "GameAssets/Scripts/Global.h"
#include "GameAssets/Scripts/Profile/ProfileParameters.h"

namespace Kelvarn::inline Profile {

void PlayerProfileData::Describe(Fields& fields) {
    fields("level", level);
    fields("experience", experience);
}

void PlayerProfileData::AddExperience(int value) {
    const std::vector<int>& levels = Global::ProfileParameters()->Levels();
    AddSaturating(experience, value);
    // With 120 gathered and 100 needed, the level rises and 20 remain. Past the table's end
    // experience only gathers.
    if (level >= 0 && level < std::ssize(levels) && experience >= levels[level]) {
        experience -= levels[level];
        ++level;
    }
    SaveProgress();
}

}  // namespace Kelvarn::inline Profile
