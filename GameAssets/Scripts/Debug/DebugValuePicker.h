#pragma once

#include "GameAssets/Scripts/UI/Buttons/ButtonUI.h"

namespace Kelvarn::inline Debugging {

/// A whole number that two buttons step down and up. It never goes below 0, nor past the limits it is given.
class DebugValuePicker final : public Component {
public:
    void Describe(Fields& fields) override;

    int Value() const { return value; }

    /// Shows a stored value, and raises nothing.
    void SetValue(int newValue);

    void SetMinValue(int limit) { minValue = limit; }
    void SetMaxValue(int limit) { maxValue = limit; }

    /// Raised when a button has changed the value.
    Event<> ValueChanged;

private:
    void OnCreate() override;
    void Subtract();
    void Add();
    void Redraw();

    Ref<ButtonUI> subtractButton;
    Ref<ButtonUI> addButton;
    Ref<Label> valueText;
    int value = 0;
    std::optional<int> minValue;
    std::optional<int> maxValue;
};

}  // namespace Kelvarn::inline Debugging
