/*
 * Fills a scroll view with reward cells and holds scrolling off until the popup has finished
 * appearing. OnCreate disables the view and OnScreenShown enables it again.
 */
#include "GameAssets/Scripts/UI/Screens/RewardsPopupUI.h"

namespace Kelvarn::inline UI::inline Screens {

const ComponentRegistration<RewardsPopupUI> registration;

void RewardsPopupUI::Describe(Fields& fields) {
    PopupUI::Describe(fields);
    fields("closeButton", closeButton);
    fields("scrollRect", scrollRect);
}

void RewardsPopupUI::OnCreate() {
    PopupUI::OnCreate();
    closeButton->Clicked.Add(this, [this] { Hide(); });
    // It scrolls only once it stands still.
    scrollRect->SetEnabled(false);
}

void RewardsPopupUI::Show(const AnyScreenParameters& newParameters) {
    PopupUI::Show(newParameters);
    parameters = newParameters.As<PopUpParameters>();
    // Parameters of another type, or none, leave the popup open without cells. AddCells is also
    // handed the cards list, which keeps the cells.
    if (parameters) RewardContentUI::AddCells(parameters->Rewards, scrollRect->Content().Object(), cards);
}

void RewardsPopupUI::OnScreenShown() {
    PopupUI::OnScreenShown();
    scrollRect->SetEnabled(true);
}

}  // namespace Kelvarn::inline UI::inline Screens
