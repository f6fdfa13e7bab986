/*
 * Plays the part of an ad network with local videos. LoadRewarded puts a unit among the loading
 * ones and then among the ready ones, and ShowRewarded takes it out again. Results are raised from
 * posted or delayed callbacks, so a caller has returned before its listeners run.
 */
#include "Platform/Ads/AdService.h"

#include <set>

#include "Engine/Core/Immortal.h"
#include "Engine/Host/FrameLoop.h"
#include "Engine/Resources/Template.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Tweening/Tweens.h"
#include "Platform/Ads/ConsentService.h"
#include "Platform/Ads/PlatformSettings.h"
#include "Platform/Ads/RewardedVideo.h"

namespace Platform {

using namespace Engine;

namespace {

/// A caller that tries again at once does so no more often than this, in seconds.
constexpr float FailureDelay = 1;

struct State {
    std::string userId;
    std::set<std::string> loading;
    std::set<std::string> ready;
    AdService::Faults faults;
};

State& TheState() {
    return Immortal<State>();
}

// Posts itself again for as long as the consent dialog is open, and raises the event once it is
// closed.
void ReportInitializedWhenFree() {
    FrameLoop::Post({Forever, [] {
                         if (ConsentService::IsDialogOpen()) return ReportInitializedWhenFree();
                         AdService::Initialized.Raise();
                     }});
}

}  // namespace

void AdService::SetUserId(std::string id) {
    TheState().userId = std::move(id);
}

void AdService::Initialize() {
    const Ref<const PlatformSettings> settings = Asset::Load<PlatformSettings>(PlatformSettings::Path);
    // The setting can turn the fault on but not off, so one set earlier through SetFaults stays.
    if (settings && settings->adLoadsFail) TheState().faults.loadingFails = true;
    ReportInitializedWhenFree();
}

void AdService::LoadRewarded(AdUnit adUnit) {
    // A unit that is already loading is not started again, so two quick calls end in one event.
    if (!TheState().loading.insert(adUnit).second) return;

    if (TheState().faults.loadingFails) {
        // Real time keeps the wait the same when game time is slowed or paused. The capture copies
        // the unit's name, although AdUnit is a reference.
        Tweens::Delay(Forever, FailureDelay).UseRealTime().OnComplete(Forever, [adUnit] {
            // Erased before the event, so that a listener can ask for the same unit again at once
            // and not be turned away as still loading.
            TheState().loading.erase(adUnit);
            LoadFailed.Raise(adUnit, {"There is no video to load."});
        });
        return;
    }
    FrameLoop::Post({Forever, [adUnit] {
                         TheState().loading.erase(adUnit);
                         TheState().ready.insert(adUnit);
                         Loaded.Raise(adUnit, {});
                     }});
}

bool AdService::IsRewardedReady(AdUnit adUnit) {
    return TheState().ready.contains(adUnit);
}

void AdService::ShowRewarded(AdUnit adUnit, std::string placement) {
    const AdInfo info{std::move(placement)};
    // The erase comes first, so a loaded video is used up even when the display is set to fail.
    if (TheState().ready.erase(adUnit) == 0 || TheState().faults.displayFails) {
        FrameLoop::Post(
            {Forever, [adUnit, info] { DisplayFailed.Raise(adUnit, {"The video cannot be shown."}, info); }});
        return;
    }

    const Ref<RewardedVideo> video = Template<RewardedVideo>::Load("Platform/RewardedVideo").Create();
    // Keeps the video alive if the scene changes while it plays.
    Scene::MakePersistent(video->Object());
    video->Ended.Add(Forever, [adUnit, info](bool wasWatched) {
        FrameLoop::Post({Forever, [adUnit, info, wasWatched] {
                             // The reward comes before Hidden, so a listener to Hidden can already
                             // know whether it was earned.
                             if (wasWatched) RewardReceived.Raise(adUnit, {}, info);
                             Hidden.Raise(adUnit, info);
                         }});
    });
}

void AdService::SetFaults(Faults value) {
    // Replaces both flags together, including one that Initialize turned on.
    TheState().faults = value;
}

}  // namespace Platform
