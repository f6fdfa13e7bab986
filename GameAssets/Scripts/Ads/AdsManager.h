#pragma once

#include "GameAssets/Scripts/Ads/AdsParameters.h"
#include "GameAssets/Scripts/Ads/EAdPlacement.h"
#include "GameAssets/Scripts/Common/Singleton.h"
#include "Platform/Ads/AdService.h"

namespace Kelvarn::inline Ads {

/// Keeps one rewarded video loaded, shows it for a placement and hands the reward to whoever asked.
class AdsManager final : public Singleton<AdsManager> {
public:
    /// Starts the ad service, and pauses the game while that asks for consent.
    void Initialize();

    /// Calls back when the video pays; at once for a premium player and in debug mode; never when no video is
    /// ready or the player closes it.
    void ShowRewarded(Callback<> onRewarded, EAdPlacement placement);

    void SetEnabledDebugMode(bool value);

    bool IsInitialized() const { return isInitialized; }
    bool IsRewardedVideoReady() const { return isRewardedVideoReady; }
    bool IsDebugModeEnabled() const { return isDebugModeEnabled; }
    bool IsPausedByCMP() const { return isPausedByCMP; }

    /// Raised whenever IsRewardedVideoReady may have changed.
    Event<> OnRewardedReadyStateChanged;

private:
    void OnSdkInitialized();
    void OnRewardReceived(const Platform::AdInfo& info);
    void EndConsentPause();
    void LoadRewarded();
    void ArmReadinessPoll();
    bool IsVideoLoaded() const;
    void SetReady(bool value);
    void SetReadyIfChanged(bool value);

    Ref<const AdsParameters> parameters;
    Callback<> onRewardedCallback;
    bool isDebugModeEnabled = false;
    bool isPausedByCMP = false;
    bool isRewardedVideoReady = false;
    bool isInitialized = false;
};

}  // namespace Kelvarn::inline Ads
