/*
 * Shows one of two objects, depending on whether a rewarded video is ready, and starts the video
 * on a click. The result comes back through OnRewarded, which refreshes the look and then raises
 * Rewarded for the owner. With manualVideoStart set, OnClick stops after the base class's
 * handling.
 */
#include "GameAssets/Scripts/Ads/RewardedButton.h"

#include "GameAssets/Scripts/Ads/AdsManager.h"
#include "GameAssets/Scripts/Global.h"

namespace Kelvarn::inline UI {

const ComponentRegistration<RewardedButton> registration;

void RewardedButton::Describe(Fields& fields) {
    fields("placement", placement);
    fields("loadingStateObject", loadingStateObject);
    fields("readyStateObject", readyStateObject);
    fields("manualVideoStart", manualVideoStart);
}

void RewardedButton::OnCreate() {
    AnimatedButtonUI::OnCreate();
    UpdateButtonState();
    // The event tells only of later changes, so the call above sets the first look.
    Global::AdsManager().OnRewardedReadyStateChanged.Add(this, &RewardedButton::UpdateButtonState);
}

void RewardedButton::UpdateButtonState() {
    const bool isReady = Global::AdsManager().IsRewardedVideoReady();
    loadingStateObject->SetActive(!isReady);
    readyStateObject->SetActive(isReady);
}

void RewardedButton::OnClick() {
    AnimatedButtonUI::OnClick();
    if (!manualVideoStart) Global::AdsManager().ShowRewarded({this, &RewardedButton::OnRewarded}, placement);
}

void RewardedButton::OnRewarded() {
    UpdateButtonState();
    Rewarded.Raise();
}

}  // namespace Kelvarn::inline UI
