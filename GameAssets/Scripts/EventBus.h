#pragma once

#include <string_view>

#include "Engine/Core/Event.h"
#include "GameAssets/Scripts/Declarations.h"

namespace Kelvarn {

/// The facts that cross from one feature to another. Those that stay within one travel on its own events.
struct EventBus {
    template <class... Args>
    using Event = Engine::Event<Args...>;

    static inline constinit Event<> GameInitialized;
    static inline constinit Event<ECurrencyType> CurrencyAmountChanged;
    static inline constinit Event<const IAPConfig&> ProductPurchased;
    static inline constinit Event<> BluePrintsAmountChanged;

    // A screen begins to show, has been shown, begins to hide, has been hidden.
    static inline constinit Event<ScreenUI&> ScreenShow;
    static inline constinit Event<ScreenUI&> ScreenShown;
    static inline constinit Event<ScreenUI&> ScreenHide;
    static inline constinit Event<ScreenUI&> ScreenHidden;

    static inline constinit Event<int /*experience*/, int /*needed*/, int /*level*/> HeroExperienceChanged;
    static inline constinit Event<Enemy&, bool /*isRewarded*/> EnemyDeath;
    static inline constinit Event<> HeroHealthChanged;
    static inline constinit Event<> HeroDamaged;
    static inline constinit Event<Enemy&> EnemyAppeared;
    static inline constinit Event<> TalentPurchased;

    // With the stage's number.
    static inline constinit Event<int> LevelStarted;
    static inline constinit Event<int> LevelCompleted;
    static inline constinit Event<int> LevelFailed;

    // With the configuration's name and the new level, counted from 1.
    static inline constinit Event<std::string_view, int> ItemUpgraded;
    static inline constinit Event<std::string_view, int> TurretUpgraded;

    static inline constinit Event<const IAPConfig&> IAPPurchased;

    // With the number of chests opened at once.
    static inline constinit Event<int> WarriorChestOpened;
    static inline constinit Event<int> GloryChestOpened;

    // A rewarded video begins, and pays; with the name of its placement.
    static inline constinit Event<std::string_view> RWStarted;
    static inline constinit Event<std::string_view> RWCompleted;

    static inline constinit Event<> DailyQuestsProgressChanged;
    static inline constinit Event<const DailyQuestConfig&> DailyQuestsRewardClaimed;
    static inline constinit Event<const DailyQuestConfig&> DailyQuestCompleted;
    static inline constinit Event<> DailyQuestsUpdated;
    static inline constinit Event<> DailyQuestsViewed;
    static inline constinit Event<> StageChestOpened;
};

}  // namespace Kelvarn
