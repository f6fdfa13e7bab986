/*
 * Fills three pickers from the current clock offsets, then writes an offset back whenever its
 * picker is stepped.
 */
#include "GameAssets/Scripts/Debug/DebugTimeOffsetController.h"

#include "GameAssets/Scripts/TimeManager.h"

namespace Kelvarn::inline Debugging {

const ComponentRegistration<DebugTimeOffsetController> registration;

void DebugTimeOffsetController::Describe(Fields& fields) {
    fields("daysPicker", daysPicker);
    fields("hoursPicker", hoursPicker);
    fields("minutesPicker", minutesPicker);
}

void DebugTimeOffsetController::OnCreate() {
    // SetValue raises no ValueChanged, so this filling is not written back to TimeManager.
    daysPicker->SetValue(TimeManager::DaysOffset());
    hoursPicker->SetValue(TimeManager::HoursOffset());
    minutesPicker->SetValue(TimeManager::MinutesOffset());
    daysPicker->ValueChanged.Add(this, [this] { TimeManager::SetDaysOffset(daysPicker->Value()); });
    hoursPicker->ValueChanged.Add(this, [this] { TimeManager::SetHoursOffset(hoursPicker->Value()); });
    // Each unit is stored by itself; nothing here carries minutes over into hours.
    minutesPicker->ValueChanged.Add(this, [this] { TimeManager::SetMinutesOffset(minutesPicker->Value()); });
}

}  // namespace Kelvarn::inline Debugging
