#pragma once

#include "GameAssets/Scripts/Cards/ECardType.h"
#include "GameAssets/Scripts/Common/Basics.h"
#include "GameAssets/Scripts/Declarations.h"

namespace Kelvarn::inline Cards {

/// An upgrade that can be offered in battle.
class CardConfig final : public Asset {
public:
    static constexpr int HighestTier = 3;

    void Describe(Fields& fields) override;

    bool IsEnabled() const { return isEnabled; }
    ECardType Type() const { return type; }
    bool IsBuilding() const { return isBuilding; }
    const std::string& Title() const { return title; }
    const std::string& Description() const { return description; }
    Ref<const Sprite> Icon() const { return icon; }

    /// A card without one is marked as new.
    Ref<const Sprite> TypeIcon() const { return typeIcon; }

    int Tier() const { return tier; }

    /// Every fourth upgrade of an owner is an ultra card, and no other is.
    bool IsUltra() const { return isUltra; }

    /// How often it may be picked in one run.
    int MaxCards() const { return maxCards; }

    // Their meaning depends on the type.
    int IntValue() const { return intValue; }
    float FloatValue() const { return floatValue; }
    float FloatValue2() const { return floatValue2; }

    /// A card that must have been picked earlier in the run. Of a turret's cards only its build card has
    /// none.
    Ref<const CardConfig> Unlocker() const { return unlocker; }

    /// Its owner; none for the hero's cards.
    Ref<const TurretConfig> Turret() const { return turret; }

    int Weight() const { return weight; }

private:
    bool isEnabled = true;
    ECardType type{};
    bool isBuilding = false;
    std::string title;
    std::string description;
    Ref<const Sprite> icon;
    Ref<const Sprite> typeIcon;
    int tier = 0;
    bool isUltra = false;
    int maxCards = 0;
    int intValue = 0;
    float floatValue = 0;
    float floatValue2 = 0;
    Ref<const CardConfig> unlocker;
    Ref<const TurretConfig> turret;
    int weight = 0;
};

}  // namespace Kelvarn::inline Cards
