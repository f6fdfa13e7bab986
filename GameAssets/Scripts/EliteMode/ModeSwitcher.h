#pragma once

#include "GameAssets/Scripts/EliteMode/ModeButton.h"

namespace Kelvarn::inline Modes {

/// Switches between the normal and the elite mode. It shows the mode that was current when it was made and
/// the changes that it makes itself.
class ModeSwitcher final : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnCreate() override;
    void Choose(bool elite);

    Ref<ModeButton> normalMode;
    Ref<ModeButton> eliteMode;
    bool isEliteMode = false;
};

}  // namespace Kelvarn::inline Modes
