#pragma once

#include "GameAssets/Scripts/Common/Basics.h"

namespace Kelvarn::inline UI {

/// A notification dot that its owner switches; the owner decides when.
class AlertDotUI final : public Component {
public:
    void Describe(Fields& fields) override { fields("alertPoint", alertPoint, Optional); }

    void Show(bool show) {
        if (alertPoint) alertPoint->SetActive(show);
    }

private:
    Ref<SceneObject> alertPoint;
};

}  // namespace Kelvarn::inline UI
