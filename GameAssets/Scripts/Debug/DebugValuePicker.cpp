/*
 * Steps a number by 1 for each click, holds the step to the limits and raises ValueChanged after
 * the new value is stored and drawn.
 */
#include "GameAssets/Scripts/Debug/DebugValuePicker.h"

#include "GameAssets/Scripts/Common/Saturating.h"

namespace Kelvarn::inline Debugging {

const ComponentRegistration<DebugValuePicker> registration;

void DebugValuePicker::Describe(Fields& fields) {
    fields("subtractButton", subtractButton);
    fields("addButton", addButton);
    fields("valueText", valueText);
    fields("value", value);
    fields("minValue", minValue, Optional);
    fields("maxValue", maxValue, Optional);
}

void DebugValuePicker::OnCreate() {
    Redraw();
    subtractButton->Clicked.Add(this, &DebugValuePicker::Subtract);
    addButton->Clicked.Add(this, &DebugValuePicker::Add);
}

void DebugValuePicker::SetValue(int newValue) {
    value = newValue;
    Redraw();
}

void DebugValuePicker::Subtract() {
    // The floor of 0 holds even when no minimum is set. A minimum above the value pulls it up: 3
    // with a minimum of 5 becomes 5.
    int stepped = std::max(0, value - 1);
    if (minValue) stepped = std::max(stepped, *minValue);
    if (stepped == value) return;
    SetValue(stepped);
    ValueChanged.Raise();
}

void DebugValuePicker::Add() {
    int stepped = Saturated(std::int64_t{value} + 1);
    if (maxValue) {
        // A value already past the maximum is pulled back: 12 with a maximum of 10 becomes 10,
        // while at 10 the click is dropped.
        stepped = std::min(stepped, *maxValue);
        if (stepped == value) return;
    }
    SetValue(stepped);
    ValueChanged.Raise();
}

void DebugValuePicker::Redraw() {
    valueText->SetText(Format("{0}", value));
}

}  // namespace Kelvarn::inline Debugging
