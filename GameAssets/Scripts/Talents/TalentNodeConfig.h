#pragma once

#include "GameAssets/Scripts/Cards/CardConfig.h"

namespace Kelvarn::inline Talents {

enum class ETalentType { Damage, CriticalChance, CriticalDamage, Health, Card };

/// What a talent gives: more of one of the hero's numbers, or a card.
class TalentNodeConfig final : public Asset {
public:
    void Describe(Fields& fields) override;

    ETalentType Type() const { return type; }
    const std::string& Title() const { return title; }
    Ref<const Sprite> Icon() const { return icon; }
    const std::string& Description() const { return description; }
    float Value() const { return value; }
    Ref<const CardConfig> Card() const { return card; }

private:
    ETalentType type{};
    std::string title;
    Ref<const Sprite> icon;
    std::string description;
    float value = 0;
    Ref<const CardConfig> card;
};

}  // namespace Kelvarn::inline Talents
