/*
 * Runs the countdown from OnCreate through OnFrame to End, which both the close button and the
 * elapsed time lead to.
 */
#include "Platform/Ads/RewardedVideo.h"

#include <cmath>

#include "Engine/Core/Format.h"
#include "Engine/Core/Time.h"
#include "Engine/Input/Input.h"

namespace Platform {

using namespace Engine;

const ComponentRegistration<RewardedVideo> registration;

void RewardedVideo::Describe(Fields& fields) {
    fields("duration", duration);
    fields("countdownText", countdownText);
    fields("countdownFormat", countdownFormat);
    fields("progressBar", progressBar);
    fields("closeButton", closeButton);
}

void RewardedVideo::OnCreate() {
    Input::BlockPolling(this);
    closeButton->Clicked.Add(this, [this] { End(false); });
    ShowTimeLeft();
}

void RewardedVideo::OnFrame() {
    elapsed += Time::RealDelta();
    ShowTimeLeft();
    if (elapsed >= duration) End(true);
}

void RewardedVideo::ShowTimeLeft() {
    // Rounded up, so with a duration of 5 and 0.2 seconds elapsed the text gets 5, and it gets 0
    // only when the time is up.
    countdownText->SetText(Format(countdownFormat, static_cast<int>(std::ceil(duration - elapsed))));
    progressBar->SetValue(elapsed / duration);
}

void RewardedVideo::End(bool wasWatched) {
    // A close click and the end of the time may both arrive. Whichever comes first disables the
    // component, and the second call stops here, so Ended is raised once.
    if (!IsEnabled()) return;
    SetEnabled(false);
    Object().Destroy();
    Ended.Raise(wasWatched);
}

}  // namespace Platform
