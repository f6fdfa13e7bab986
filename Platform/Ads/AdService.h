#pragma once

#include <string>

#include "Engine/Core/Event.h"

namespace Platform {

struct AdInfo {
    std::string placement;  // As it was passed to ShowRewarded.
};

struct AdError {
    std::string message;
};

struct AdReward {
    int amount = 1;
};

/// Rewarded videos, played from the game's own resources; nothing uses the network. Every event is raised in
/// a later frame than the call that causes it, and begins with the ad unit.
class AdService {
public:
    using AdUnit = const std::string&;

    static void SetUserId(std::string id);

    /// Initialized follows, once no consent dialog is open. `adLoadsFail` in Platform/Settings makes every
    /// load fail from then on.
    static void Initialize();

    static void LoadRewarded(AdUnit adUnit);
    static bool IsRewardedReady(AdUnit adUnit);

    /// Uses up the loaded video. One that is watched to its end raises RewardReceived and then Hidden; one
    /// that is closed early only Hidden.
    static void ShowRewarded(AdUnit adUnit, std::string placement);

    /// Lets tests and tools see how the game copes; developers have the switch in Platform/Settings.
    struct Faults {
        bool loadingFails = false;
        bool displayFails = false;
    };
    static void SetFaults(Faults value);

    static inline constinit Engine::Event<> Initialized;
    static inline constinit Engine::Event<AdUnit, const AdInfo&> Loaded;
    static inline constinit Engine::Event<AdUnit, const AdError&> LoadFailed;
    static inline constinit Engine::Event<AdUnit, const AdError&, const AdInfo&> DisplayFailed;
    static inline constinit Engine::Event<AdUnit, const AdInfo&> Hidden;
    static inline constinit Engine::Event<AdUnit, const AdReward&, const AdInfo&> RewardReceived;
};

}  // namespace Platform
