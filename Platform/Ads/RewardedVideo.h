#pragma once

#include "Engine/UI/Button.h"
#include "Engine/UI/Label.h"
#include "Engine/UI/Slider.h"

namespace Platform {

/// The video itself: an animation over the whole screen that counts down on real time and takes all input.
class RewardedVideo final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    /// Raised once, with whether it was watched to its end. It then removes itself.
    Engine::Event<bool> Ended;

private:
    void OnCreate() override;
    void OnFrame() override;
    void ShowTimeLeft();
    void End(bool wasWatched);

    float duration = 5;
    Engine::Ref<Engine::Label> countdownText;
    std::string countdownFormat;
    Engine::Ref<Engine::Slider> progressBar;
    Engine::Ref<Engine::Button> closeButton;
    float elapsed = 0;
};

}  // namespace Platform
