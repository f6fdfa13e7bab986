/*
 * Decides which upgrades are offered in battle and remembers those picked. A hero's new level or a
 * rewarded boss kill calls SelectCards, which draws through GenerateCards, stops time and opens
 * the choice screen; OnCardSelected then applies the pick and adds it to usedCards. Owner levels,
 * ultra turns, unlockers and pick limits are counted from that list, so AssignHero empties it for
 * each new hero.
 */
#include "GameAssets/Scripts/Cards/CardsManager.h"

#include "GameAssets/Scripts/Cards/CardsParameters.h"
#include "GameAssets/Scripts/Common/Extensions.h"
#include "GameAssets/Scripts/Debug/DebugParameters.h"
#include "GameAssets/Scripts/Enemies/Enemy.h"
#include "GameAssets/Scripts/EventBus.h"
#include "GameAssets/Scripts/Global.h"
#include "GameAssets/Scripts/Heroes/HeroController.h"
#include "GameAssets/Scripts/Levels/LevelController.h"
#include "GameAssets/Scripts/Saves/SavesManager.h"
#include "GameAssets/Scripts/Talents/TalentsManager.h"
#include "GameAssets/Scripts/Turrets/TurretsBank.h"
#include "GameAssets/Scripts/Turrets/TurretsController.h"
#include "GameAssets/Scripts/Turrets/TurretsManager.h"
#include "GameAssets/Scripts/UI/Screens/ChooseCardScreenUI.h"
#include "GameAssets/Scripts/UI/UIController.h"

namespace Kelvarn::inline Cards {

namespace {

constexpr int UpgradesPerLevel = 4;
constexpr int HighestOwnerLevel = 3;

// Offers of more cards than this come face down after a boss, and never build.
constexpr int LevelUpOfferSize = 3;

}  // namespace

void CardsManager::Initialize() {
    EventBus::EnemyDeath.Add(Forever, &CardsManager::OnEnemyDeath);
}

void CardsManager::AssignHero(HeroController& newHero) {
    hero = newHero;
    usedCards.clear();
    refreshes = 1;
    newHero.LevelIncreased.Add(newHero, &CardsManager::OnHeroLevelIncreased);
}

void CardsManager::OnHeroLevelIncreased() {
    SelectCards(LevelUpOfferSize);
}

void CardsManager::OnEnemyDeath(Enemy& enemy, bool isRewarded) {
    const EEnemyType type = enemy.Config()->Type();
    // Five is above LevelUpOfferSize, which makes GenerateCards pass over the building cards.
    if (isRewarded && (type == EEnemyType::MiniBoss || type == EEnemyType::Boss)) SelectCards(5);
}

int CardsManager::CountUsed(const CardConfig& card) {
    return static_cast<int>(
        std::ranges::count_if(usedCards, [&](const auto& used) { return used.Get() == &card; }));
}

// No owner means the hero: his cards are those without a turret, and each counts as an upgrade.
int CardsManager::UpgradesOf(Ref<const TurretConfig> owner) {
    const int picked = static_cast<int>(
        std::ranges::count_if(usedCards, [&](const auto& used) { return used && used->Turret() == owner; }));
    // A turret's first card builds it and is no upgrade.
    return owner ? picked - 1 : picked;
}

int CardsManager::GetTurretLevel(const CardConfig& card) {
    // Upgrades 0 to 3 give level 1, 4 to 7 level 2, 8 to 11 level 3. Before the build card the
    // count is -1, and as integer division drops the fraction, -1 / 4 is 0 and the level is 1.
    return UpgradesOf(card.Turret()) / UpgradesPerLevel + 1;
}

// True with 3, 7 or 11 upgrades behind it, when the next pick is the ultra one.
bool CardsManager::IsUltra(Ref<const TurretConfig> turret) {
    // Before a turret's build card the count is -1, whose remainder is no ultra turn.
    return UpgradesOf(turret) % UpgradesPerLevel == UpgradesPerLevel - 1;
}

bool CardsManager::CheckCardConditions(const CardConfig& card) {
    if (!card.IsEnabled()) return false;
    if (CountUsed(card) >= card.MaxCards()) return false;
    if (card.Unlocker() && CountUsed(*card.Unlocker()) == 0) return false;
    if (card.Turret() && !Global::TurretsManager().IsTurretUnlocked(*card.Turret())) return false;

    // Building takes a free place, the ultra cards that build a further turret included; without a place the
    // battle would wait for a tap that cannot come.
    const bool isBuildCard = card.IsBuilding() || (card.Turret() && !card.Unlocker());
    if (isBuildCard) {
        const Ref<TurretsController> turrets = TurretsController::Current();
        if (!turrets || turrets->IsFull()) return false;
        if (card.IsBuilding() && !card.IsUltra() && turrets->HaveStartTurrets()) return false;
    }

    const int level = GetTurretLevel(card);
    // The twelfth upgrade brings level 4, and from then on this owner gets no more cards.
    if (level > HighestOwnerLevel) return false;
    // Ordinary cards of lower tiers stay on offer: level 2 takes tiers 1 and 2. An ultra card must
    // match exactly, so after 7 upgrades only ultra cards of tier 2 pass.
    if (level < card.Tier()) return false;
    if (IsUltra(card.Turret())) {
        if (!card.IsUltra() || card.Tier() != level) return false;
    } else if (card.IsUltra()) {
        return false;
    }

    if (!Global::TurretsManager().IsCardAvailable(card)) return false;
    // The call needs somewhere to put the level, but here the yes or no is enough; CardContentUI
    // shows the number.
    int talentLevel = 0;
    return Global::TalentsManager().IsCardAvailable(card, talentLevel);
}

std::vector<Ref<const CardConfig>> CardsManager::GenerateCards(int amount) {
    std::vector<Ref<const CardConfig>> candidates;
    for (const Ref<const CardConfig>& card : Global::CardsParameters()->Cards()) {
        if (!card || !CheckCardConditions(*card)) continue;
        if (amount > LevelUpOfferSize && card->IsBuilding()) continue;
        candidates.push_back(card);
    }

    std::vector<Ref<const CardConfig>> picks;
    while (static_cast<int>(picks.size()) < amount) {
        const Ref<const CardConfig> pick = GetRandom(candidates, &CardConfig::Weight);
        if (!pick) break;
        // A drawn card leaves the candidates, so no offer holds it twice. When none are left the
        // draw ends early, with fewer cards than asked for.
        candidates.erase(std::ranges::find(candidates, pick));
        picks.push_back(pick);
    }
    return picks;
}

void CardsManager::SelectCards(int amount) {
    const Ref<LevelController> level = LevelController::Current();
    if (!level || level->IsCompleted()) return;
    if (Global::DebugParameters()->LockCardsSelection()) return;

    std::vector<Ref<const CardConfig>> cards = GenerateCards(amount);
    // A short draw cancels the whole offer, and the battle runs on.
    if (static_cast<int>(cards.size()) < amount) return;

    SavesManager& save = Global::SavesManager();
    // The first level-up choice of a player who has completed no level is fixed: InitialCards
    // replaces the draw.
    if (usedCards.empty() && amount == LevelUpOfferSize && save.CompletedLevels() == 0)
        cards = Global::CardsParameters()->InitialCards();

    // Time stops after the last early return; a return below this would leave the battle frozen
    // with no screen open.
    Time::SetScale(0);

    if (!save.LastNewTurretUsed()) {
        Ref<const TurretConfig> newTurret;
        for (const Ref<const TurretConfig>& turret : Global::TurretsBank()->Items()) {
            if (turret && turret->UnlockLvl() == save.CompletedLevels()) {
                newTurret = turret;
                break;
            }
        }
        if (newTurret) {
            const bool isOffered = std::ranges::any_of(
                cards, [&](const auto& card) { return card && card->Turret() == newTurret; });
            const Ref<const CardConfig> buildCard = Global::CardsParameters()->GetBuildCard(newTurret);
            // Takes the place of the second card, so the size of the offer stays the same.
            if (!isOffered && buildCard && cards.size() > 1) cards[1] = buildCard;
            // Set once such a turret is found, even if its card was already among the offer, so
            // later offers skip the search while the flag stands.
            save.SetLastNewTurretUsed(true);
        }
    }

    Global::UIController()->ShowScreen<ChooseCardScreenUI>(ChooseCardScreenUI::Parameters{
        .Cards = std::move(cards),
        .CardSelected = {Forever, &CardsManager::OnCardSelected},
        .Refreshed = {Forever, &CardsManager::OnRefreshed},
        .Refreshes = refreshes,
    });
}

void CardsManager::OnRefreshed() {
    // AssignHero sets the count to 1 and SelectCards merely passes it on, so a refresh spent in
    // one offer is missing in the next.
    --refreshes;
}

void CardsManager::OnCardSelected(Ref<const CardConfig> card) {
    if (hero) hero->ApplyCard(*card);
    // Counted after ApplyCard, so while the card is being applied the counts still leave it out.
    // It is counted even when the hero is gone.
    usedCards.push_back(card);
}

}  // namespace Kelvarn::inline Cards
