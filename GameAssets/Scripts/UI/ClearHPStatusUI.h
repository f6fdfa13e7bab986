#pragma once

#include "GameAssets/Scripts/Common/Basics.h"

namespace Kelvarn {

/// The battle page's badge of how well the selected stage was cleared: with how much of the hero's health, or
/// perfectly. A stage not cleared yet shows neither.
class ClearHPStatusUI final : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnEnable() override;
    void OnDisable() override;
    void Refresh();

    Ref<SceneObject> clearAtHPPanel;
    Ref<SceneObject> perfectClearPanel;
    Ref<Label> clearAtHPText;
};

}  // namespace Kelvarn
