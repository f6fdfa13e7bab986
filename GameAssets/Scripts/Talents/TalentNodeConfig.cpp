/*
 * Lists the fields of a talent, with the type ahead of the card because it decides whether a card
 * is required.
 */
#include "GameAssets/Scripts/Talents/TalentNodeConfig.h"

namespace Kelvarn::inline Talents {

void TalentNodeConfig::Describe(Fields& fields) {
    fields("type", type);
    fields("title", title);
    fields("icon", icon);
    fields("description", description);
    fields("value", value);
    fields("card", card, type == ETalentType::Card ? Need::Required : Need::Optional);
}

}  // namespace Kelvarn::inline Talents
