#pragma once

#include "GameAssets/Scripts/EventBus.h"
#include "GameAssets/Scripts/Global.h"
#include "GameAssets/Scripts/Tutorials/ITutorialStep.h"
#include "GameAssets/Scripts/UI/UIController.h"

namespace Kelvarn::inline Tutorials {

/// Over once a screen of class T is shown; at once if one already is.
template <std::derived_from<ScreenUI> T>
class WaitForScreenShownTutorialStep final : public ITutorialStep, public Tracked {
public:
    void Execute(Callback<> finish) override {
        onFinish = std::move(finish);
        const Ref<T> screen = Global::UIController()->GetScreen<T>();
        if (screen && screen->IsShown()) {
            onFinish();
            return;
        }
        EventBus::ScreenShown.Add(this, [this](ScreenUI& shown) {
            if (dynamic_cast<T*>(&shown)) onFinish();
        });
    }

    void Dispose() override { EventBus::ScreenShown.Remove(this); }

private:
    Callback<> onFinish;
};

}  // namespace Kelvarn::inline Tutorials
