/*
 * Fills the experience bar and the level label once, on creation, from the saved profile;
 * experience gained later does not change a panel that is already there.
 */
#include "GameAssets/Scripts/Profile/ProfilePanelUI.h"

#include "Engine/Core/Format.h"
#include "GameAssets/Scripts/Global.h"
#include "GameAssets/Scripts/Profile/ProfileParameters.h"
#include "GameAssets/Scripts/Saves/SavesManager.h"

namespace Kelvarn::inline Profile {

const ComponentRegistration<ProfilePanelUI> registration;

void ProfilePanelUI::Describe(Fields& fields) {
    fields("experienceBar", experienceBar);
    fields("levelText", levelText);
}

void ProfilePanelUI::OnCreate() {
    const PlayerProfileData& profile = Global::SavesManager().PlayerProfileData();
    const std::vector<int>& levels = Global::ProfileParameters()->Levels();
    const int level = profile.Level();
    const bool hasNext = level >= 0 && level < static_cast<int>(levels.size());
    // With 30 of 120 gathered the bar gets 0.25. At a level that the table does not cover there is
    // nothing to divide by, so the bar is full.
    experienceBar->SetValue(
        hasNext ? static_cast<float>(profile.Experience()) / static_cast<float>(levels[level]) : 1.0f);
    levelText->SetText(Format("lvl {0}", level));
}

}  // namespace Kelvarn::inline Profile
