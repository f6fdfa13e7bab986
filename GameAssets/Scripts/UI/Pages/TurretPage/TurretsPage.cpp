/*
 * Adds the grid's reference to the fields that PageUI describes for itself.
 */
#include "GameAssets/Scripts/UI/Pages/TurretPage/TurretsPage.h"

namespace Kelvarn::inline UI {

const ComponentRegistration<TurretsPage> registration;

void TurretsPage::Describe(Fields& fields) {
    PageUI::Describe(fields);
    fields("turretsGridUI", turretsGridUI);
}

}  // namespace Kelvarn::inline UI
