/*
 * Wires each close button to Hide on showing, through a lambda because Hide takes a callback.
 */
#include "GameAssets/Scripts/UI/PopupUI.h"

namespace Kelvarn::inline UI {

void PopupUI::Show(const AnyScreenParameters& parameters) {
    ScreenUI::Show(parameters);
    for (const Ref<ButtonUI>& button : closeButtons) button->Clicked.Add(this, [this] { Hide(); });
}

}  // namespace Kelvarn::inline UI
