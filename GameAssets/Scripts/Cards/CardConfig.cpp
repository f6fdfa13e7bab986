/*
 * Loads a card's settings and checks the rules between them that the card draw relies on.
 */
#include "GameAssets/Scripts/Cards/CardConfig.h"

#include "GameAssets/Scripts/Turrets/TurretConfig.h"

namespace Kelvarn::inline Cards {

void CardConfig::Describe(Fields& fields) {
    fields("isEnabled", isEnabled);
    fields("type", type);
    fields("isBuilding", isBuilding);
    fields("title", title);
    fields("description", description);
    fields("icon", icon);
    fields("typeIcon", typeIcon, Optional);
    fields("tier", tier);
    fields("isUltra", isUltra);
    fields("maxCards", maxCards);
    fields("intValue", intValue);
    fields("floatValue", floatValue);
    fields("floatValue2", floatValue2);
    fields("unlocker", unlocker, Optional);
    fields("turret", turret, Optional);
    fields("weight", weight);

    fields.Require(tier >= 1 && tier <= HighestTier, "tier", "must be 1, 2 or 3");
    fields.Require(weight >= 0, "weight", "must not be negative");
    fields.Require(!isBuilding || turret, "turret", "a building card needs one");
    // A turret's card may lack an unlocker only if it is a building card; a hero's card has no
    // turret and passes either way. CardsManager treats a turret's card without an unlocker as one
    // that builds.
    fields.Require(!turret || unlocker || isBuilding, "unlocker", "a turret's upgrade needs one");
}

}  // namespace Kelvarn::inline Cards
