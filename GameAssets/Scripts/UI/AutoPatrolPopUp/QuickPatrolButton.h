#pragma once

#include "GameAssets/Scripts/Common/Basics.h"

namespace Kelvarn {

/// The lock over the video quick-patrol button, shown while no video patrol is left today.
class QuickPatrolButton final : public Component {
public:
    void Describe(Fields& fields) override { fields("buttonLockedPanel", buttonLockedPanel); }

    void ActivateButton(bool activate) { buttonLockedPanel->SetActive(!activate); }

private:
    Ref<SceneObject> buttonLockedPanel;
};

}  // namespace Kelvarn
