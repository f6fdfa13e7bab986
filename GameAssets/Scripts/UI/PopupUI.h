#pragma once

#include "GameAssets/Scripts/UI/Buttons/ButtonUI.h"
#include "GameAssets/Scripts/UI/ScreenUI.h"

namespace Kelvarn::inline UI {

/// A screen with buttons that close it.
class PopupUI : public ScreenUI {
public:
    void Describe(Fields& fields) override { fields("closeButtons", closeButtons); }
    void Show(const AnyScreenParameters& parameters = {}) override;

private:
    std::vector<Ref<ButtonUI>> closeButtons;
};

}  // namespace Kelvarn::inline UI
