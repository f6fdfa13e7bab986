#pragma once

#include "GameAssets/Scripts/Common/Basics.h"

namespace Kelvarn {

/// A notification dot that drives itself: each kind names the events that may change its condition and the
/// condition itself. The dot is shown by opacity, so that it keeps its place in a layout either way.
class AlertIndicatorBase : public Component {
public:
    void Describe(Fields& fields) override { fields("canvasGroup", canvasGroup); }

protected:
    virtual void AddListeners() = 0;
    virtual void RemoveListeners() = 0;
    virtual bool CheckConditions() = 0;

    void UpdateState() { canvasGroup->SetAlpha(CheckConditions() ? 1.0f : 0.0f); }

private:
    void OnEnable() override {
        AddListeners();
        UpdateState();
    }
    void OnDisable() override { RemoveListeners(); }

    Ref<CanvasGroup> canvasGroup;
};

}  // namespace Kelvarn
