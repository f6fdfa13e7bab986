#pragma once

#include "GameAssets/Scripts/EventBus.h"
#include "GameAssets/Scripts/Tutorials/ITutorialStep.h"
#include "GameAssets/Scripts/UI/ScreenUI.h"

namespace Kelvarn::inline Tutorials {

/// Over once a screen of class T has been hidden. It waits even when no such screen exists.
template <std::derived_from<ScreenUI> T>
class WaitForScreenHiddenTutorialStep final : public ITutorialStep, public Tracked {
public:
    void Execute(Callback<> finish) override {
        onFinish = std::move(finish);
        EventBus::ScreenHidden.Add(this, [this](ScreenUI& hidden) {
            if (dynamic_cast<T*>(&hidden)) onFinish();
        });
    }

    void Dispose() override { EventBus::ScreenHidden.Remove(this); }

private:
    Callback<> onFinish;
};

}  // namespace Kelvarn::inline Tutorials
