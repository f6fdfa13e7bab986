/*
 * Keeps a rewarded video on hand and tracks whether one is ready. Initialize starts the ad service
 * and, where consent is supported, stops game time until the consent flow is dismissed or the SDK
 * reports that it has started. From then on a failed load, a failed display or a hidden video
 * leads to the next load, while a repeating poll corrects the ready flag. ShowRewarded keeps the
 * caller's callback until the reward event arrives.
 */
#include "GameAssets/Scripts/Ads/AdsManager.h"

#include "GameAssets/Scripts/Ads/Timer.h"
#include "GameAssets/Scripts/EventBus.h"
#include "GameAssets/Scripts/Global.h"
#include "GameAssets/Scripts/Saves/SavesManager.h"
#include "Platform/Ads/ConsentService.h"
#include "Platform/Device/Device.h"

namespace Kelvarn::inline Ads {

using Platform::AdService;
using Platform::ConsentService;

namespace {

constexpr float ReadinessPollInterval = 3;

}  // namespace

void AdsManager::Initialize() {
    parameters = Global::AdsParameters();
    AdService::SetUserId(Platform::DeviceUniqueIdentifier());
    AdService::Initialize();
    AdService::Initialized.Add(this, &AdsManager::OnSdkInitialized);
    ConsentService::Dismissed.Add(this, &AdsManager::EndConsentPause);
    if (!ConsentService::HasSupportedPlatform()) return;

    isPausedByCMP = true;
    Time::SetScale(0);
    ConsentService::ShowFlowForExistingUser({this, [](const std::optional<std::string>& error) {
                                                 if (!error) Log::Message("Kinda close consent flow");
                                             }});
}

void AdsManager::ShowRewarded(Callback<> onRewarded, EAdPlacement placement) {
    // Here the reward is given without a video, and neither the started nor the completed event is
    // raised.
    if (isDebugModeEnabled || Global::SavesManager().IsPremium()) return onRewarded();
    if (!IsVideoLoaded()) return;

    // Stored first, as the reward comes later through an event that knows nothing of the caller.
    // There is one slot, so a later request replaces it.
    onRewardedCallback = std::move(onRewarded);
    EventBus::RWStarted.Raise(EnumName(placement));
    AdService::ShowRewarded(parameters->RewardedVideoAdUnit(), std::string(EnumName(placement)));
}

void AdsManager::SetEnabledDebugMode(bool value) {
    isDebugModeEnabled = value;
    // Turning debug mode off falls back to what the ad service reports.
    SetReadyIfChanged(value || IsVideoLoaded());
}

void AdsManager::OnSdkInitialized() {
    Log::Message("OnSdkInitialized()");
    isInitialized = true;
    EndConsentPause();

    AdService::Loaded.Add(this, [this] { SetReady(true); });
    AdService::LoadFailed.Add(this, &AdsManager::LoadRewarded);
    AdService::DisplayFailed.Add(this, &AdsManager::LoadRewarded);
    AdService::Hidden.Add(this, &AdsManager::LoadRewarded);
    AdService::RewardReceived.Add(this, [this](AdService::AdUnit, const Platform::AdReward&,
                                               const Platform::AdInfo& info) { OnRewardReceived(info); });
    // Only after the handlers are in place, so that the outcome of this first load reaches them.
    LoadRewarded();
    ArmReadinessPoll();
}

void AdsManager::OnRewardReceived(const Platform::AdInfo& info) {
    EventBus::RWCompleted.Raise(info.placement);
    // The ready flag is lowered and the next load requested before the caller's callback runs.
    LoadRewarded();
    onRewardedCallback();
}

// Reached from both the dismissal and the SDK's start, whichever comes first. It sets the scale to
// 1, not to what it was before the pause.
void AdsManager::EndConsentPause() {
    isPausedByCMP = false;
    Time::SetScale(1);
}

void AdsManager::LoadRewarded() {
    // Lowered before the request, so that it cannot overwrite the true set by a Loaded event.
    SetReady(false);
    AdService::LoadRewarded(parameters->RewardedVideoAdUnit());
}

void AdsManager::ArmReadinessPoll() {
    Timer::Create(ReadinessPollInterval, {this, [this] {
                                              // Debug mode holds the flag up without a video, and
                                              // the poll would pull it down again.
                                              if (!isDebugModeEnabled) SetReadyIfChanged(IsVideoLoaded());
                                              // The timer arms its own successor, so one poll is
                                              // pending at a time.
                                              ArmReadinessPoll();
                                          }});
}

bool AdsManager::IsVideoLoaded() const {
    return AdService::IsRewardedReady(parameters->RewardedVideoAdUnit());
}

void AdsManager::SetReady(bool value) {
    isRewardedVideoReady = value;
    // Raised even if the value is the same; the poll goes through SetReadyIfChanged to spare
    // listeners the repeats.
    OnRewardedReadyStateChanged.Raise();
}

void AdsManager::SetReadyIfChanged(bool value) {
    if (value != isRewardedVideoReady) SetReady(value);
}

}  // namespace Kelvarn::inline Ads
