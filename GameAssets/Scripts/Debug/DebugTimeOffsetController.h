#pragma once

#include "GameAssets/Scripts/Debug/DebugValuePicker.h"

namespace Kelvarn::inline Debugging {

/// Moves the game clock forward by the days, hours and minutes of its three pickers.
class DebugTimeOffsetController final : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnCreate() override;

    Ref<DebugValuePicker> daysPicker;
    Ref<DebugValuePicker> hoursPicker;
    Ref<DebugValuePicker> minutesPicker;
};

}  // namespace Kelvarn::inline Debugging
