#pragma once

#include "GameAssets/Scripts/Cards/CardConfig.h"

namespace Kelvarn::inline Heroes {
class HeroController;
}

namespace Kelvarn::inline Cards {

/// Runs the upgrade cards of one run, from one hero's creation to the next: draws the offers by the card
/// rules, opens the card screen, and hands each taken card to the hero.
class CardsManager {
public:
    /// Listens to enemy deaths for the rest of the process.
    static void Initialize();

    /// Starts a run.
    static void AssignHero(HeroController& hero);

    /// The cards taken in this run, in order, repeats kept.
    static const std::vector<Ref<const CardConfig>>& UsedCards() { return usedCards; }

    /// Opens an offer of three or five cards, or nothing when it cannot be filled.
    static void SelectCards(int amount);

    /// Draws up to that many different cards by weight from those that the rules let through; offers of
    /// more than three never build.
    static std::vector<Ref<const CardConfig>> GenerateCards(int amount);

    static bool CheckCardConditions(const CardConfig& card);

    /// The level, counted from 1, of the card's owner: a turret kind, or the hero. Each level is four
    /// upgrades; a turret's build card does not count as one.
    static int GetTurretLevel(const CardConfig& card);

    /// Whether the owner's next card must be an ultra card. None stands for the hero.
    static bool IsUltra(Ref<const TurretConfig> turret);

    static void OnCardSelected(Ref<const CardConfig> card);

private:
    static int UpgradesOf(Ref<const TurretConfig> owner);
    static int CountUsed(const CardConfig& card);
    static void OnEnemyDeath(Enemy& enemy, bool isRewarded);
    static void OnHeroLevelIncreased();
    static void OnRefreshed();

    static inline Ref<HeroController> hero;
    static inline std::vector<Ref<const CardConfig>> usedCards;
    static inline int refreshes = 0;
};

}  // namespace Kelvarn::inline Cards
