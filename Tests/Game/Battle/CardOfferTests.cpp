/*
 * Checks which upgrade cards may be offered and when the choice screen opens. The fixture writes a
 * small card set of its own, so the allowed cards can be listed in full by name. Take records
 * picks directly through CardsManager, without a screen; Allowed then asks the rules about each
 * card, while OnScreen reads what an open offer shows. Most tests start from a save past the first
 * level with the new turret already used, which avoids the fixed first offer.
 */
#include "GameAssets/Scripts/Cards/CardContentUI.h"
#include "GameAssets/Scripts/Cards/CardsManager.h"
#include "GameAssets/Scripts/Cards/CardsParameters.h"
#include "GameAssets/Scripts/Levels/LevelController.h"
#include "GameAssets/Scripts/UI/Screens/ChooseCardScreenUI.h"
#include "GameAssets/Scripts/UI/UIController.h"
#include "Tests/Support/BattleTest.h"

namespace Tests {

namespace {

// Hero cards in three tiers with an ultra card each, a turret with its build card and one upgrade, and a
// boss.
class CardOfferTest : public BattleTest {
protected:
    CardOfferTest() {
        Write("Parameters/DebugParameters", "disableHeroFire: true");
        std::string cards;
        const auto add = [&](std::string_view name, std::string_view fields) {
            // Cards that name no limit get 20, more than any test takes, so that the limits on
            // tiers and ultra turns show up and not the card's own.
            const std::string most = fields.find("maxCards") == fields.npos ? "maxCards: 20, " : "";
            cards += Format("{0}: {icon: Sprites/Icons/Gem.svg, weight: 1, {1}{2}}\n", name, most, fields);
        };
        for (int tier = 1; tier <= 3; ++tier) {
            add(Format("Plain{0}", tier), Format("type: HeroDamage, floatValue: 1, tier: {0}", tier));
            add(Format("Ultra{0}", tier),
                Format("type: HeroDamage, floatValue: 1, tier: {0}, isUltra: true", tier));
        }
        // These two pairs test the unlocker: Chained waits for Once, and GunUp waits for Build.
        // Once and Build may be taken a single time.
        add("Once", "type: HeroDamage, floatValue: 1, tier: 1, maxCards: 1");
        add("Chained", "type: HeroDamage, floatValue: 1, tier: 1, unlocker: Cards.Once");
        add("Build",
            "type: BuildShootingTurret, tier: 1, isBuilding: true, maxCards: 1, turret: Turrets.Gun");
        add("GunUp", "type: ShootingTurretDamage, tier: 1, turret: Turrets.Gun, unlocker: Cards.Build");
        Write("Cards", cards);
        Write("Turrets", R"(
Gun: {id: 1, title: Gun, icon: Sprites/Icons/Gem.svg, simpleIcon: Sprites/Icons/Gem.svg, upgradeSteps: [{}]})");
        Write("DataBanks/TurretsBank", "items: [Turrets.Gun]");
        Write("Parameters/CardsParameters", R"(
cards: [Cards.Plain1, Cards.Ultra1, Cards.Plain2, Cards.Ultra2, Cards.Plain3, Cards.Ultra3, Cards.Once,
        Cards.Chained, Cards.Build, Cards.GunUp]
initialCards: [Cards.Once, Cards.Plain1, Cards.Ultra1])");
    }

    static Ref<const CardConfig> Card(std::string_view name) {
        return Asset::Load<CardConfig>(Format("Cards.{0}", name));
    }

    static void Take(std::string_view name, int times = 1) {
        // The rules are not asked here, so a test must itself take cards in an order that the game
        // would allow.
        for (int i = 0; i < times; ++i) CardsManager::OnCardSelected(Card(name));
    }

    static std::vector<std::string> Offered(const std::vector<Ref<const CardConfig>>& cards) {
        std::vector<std::string> names;
        for (const Ref<const CardConfig>& card : cards) names.emplace_back(card->Name());
        // Sorting makes the result independent of the random or configured order, so expected
        // names are listed alphabetically.
        std::ranges::sort(names);
        return names;
    }

    /// Every card that the rules let through now, by name.
    static std::vector<std::string> Allowed() {
        std::vector<Ref<const CardConfig>> allowed;
        for (const Ref<const CardConfig>& card : Global::CardsParameters()->Cards()) {
            if (CardsManager::CheckCardConditions(*card)) allowed.push_back(card);
        }
        return Offered(allowed);
    }

    /// The cards of the open offer, in their places.
    static std::vector<std::string> OnScreen() {
        // The names stay unsorted because the place of a card is part of what is checked; without
        // an open screen the list is empty.
        std::vector<std::string> names;
        const Ref<ChooseCardScreenUI> screen = Global::UIController()->GetScreen<ChooseCardScreenUI>();
        if (!screen) return names;
        for (const Ref<CardContentUI>& view : screen->Object().FindAllInChildren<CardContentUI>())
            names.emplace_back(view->Card()->Name());
        return names;
    }
};

TEST_F(CardOfferTest, ANewPlayersFirstOfferIsTheFixedOneWithTheNewTurretInTheMiddle) {
    // With one experience point for a level, a single kill is enough to bring up the offer.
    SetHero("levelsXP: [1]");
    StartStage();
    Place("Grunt", {0, 0, 20})->DealDamage(1e6f);
    host.RunFrames();
    // The configured offer is Once, Plain1, Ultra1; the build card takes the middle place from
    // Plain1. The last check of this test makes sure that the swap left the shared configuration
    // as it was.
    EXPECT_THAT(OnScreen(), ElementsAre("Once", "Build", "Ultra1"));
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_TRUE(Global::SavesManager().LastNewTurretUsed());
    EXPECT_EQ(Global::CardsParameters()->InitialCards().at(1), Card("Plain1"));
}

TEST_F(CardOfferTest, EachOwnersFourthUpgradeIsAnUltraOfItsLevelAndTwelveAreTheMost) {
    StartStage(R"({"isFirstLevelCompleted":true,"completedLevels":1,"lastNewTurretUsed":true})");
    // Chained and GunUp wait for their unlockers, the ultras for their turn, and the higher tiers
    // for the first ultra.
    EXPECT_THAT(Allowed(), ElementsAre("Build", "Once", "Plain1"));
    Take("Plain1", 3);
    // After three upgrades the hero can only get his ultra, so even Once and Plain1 drop out.
    // Build belongs to the turret and stays.
    EXPECT_THAT(Allowed(), ElementsAre("Build", "Ultra1"));
    Take("Ultra1");
    // The ultra opens the second tier while the first stays available: Plain1 has been taken 3
    // times out of 20.
    EXPECT_THAT(Allowed(), ElementsAre("Build", "Once", "Plain1", "Plain2"));
    Take("Plain2", 3);
    EXPECT_THAT(Allowed(), ElementsAre("Build", "Ultra2"));
    Take("Ultra2");
    Take("Plain3", 3);
    Take("Ultra3");
    // Three rounds of three upgrades and an ultra make 12, the hero's limit, although his plain
    // cards are far below their own limits.
    EXPECT_THAT(Allowed(), ElementsAre("Build"));

    // The build card does not count for its turret; after three upgrades comes the ultra turn.
    Take("Build");
    EXPECT_THAT(Allowed(), ElementsAre("GunUp"));
    EXPECT_EQ(CardsManager::GetTurretLevel(*Card("GunUp")), 1);
    Take("GunUp", 3);
    EXPECT_TRUE(CardsManager::IsUltra(Card("GunUp")->Turret()));
}

TEST_F(CardOfferTest, ACardComesOnlyAfterItsUnlockerAndNoMoreOftenThanItsMost) {
    StartStage(R"({"isFirstLevelCompleted":true,"completedLevels":1,"lastNewTurretUsed":true})");
    EXPECT_THAT(Allowed(), testing::Not(testing::Contains("Chained")));
    Take("Once");
    EXPECT_THAT(Allowed(), AllOf(testing::Contains("Chained"), testing::Not(testing::Contains("Once"))));
}

TEST_F(CardOfferTest, AnOfferThatCannotBeFilledOpensNothingAndFiveFaceDownNeverBuild) {
    StartStage(R"({"isFirstLevelCompleted":true,"completedLevels":1,"lastNewTurretUsed":true})");
    // Only Build, Once and Plain1 are allowed at this point, too few for five, so no screen opens
    // and time keeps running.
    CardsManager::SelectCards(5);
    EXPECT_FALSE(Global::UIController()->GetScreen<ChooseCardScreenUI>());
    EXPECT_EQ(Time::Scale(), 1);
    // Asking for five also leaves out Build, which an offer of three may contain, so just two
    // cards remain.
    EXPECT_THAT(Offered(CardsManager::GenerateCards(5)), ElementsAre("Once", "Plain1"));

    Place("Boss", {0, 0, 20})->DealDamage(1e6f);
    EXPECT_FALSE(Global::UIController()->GetScreen<ChooseCardScreenUI>());
    // The same three allowed cards fill an offer of three, which shows that the earlier refusals
    // came from the number asked for.
    CardsManager::SelectCards(3);
    EXPECT_TRUE(Global::UIController()->GetScreen<ChooseCardScreenUI>());
}

TEST_F(CardOfferTest, NoOfferOpensOnceTheStageHasEndedOrWhileOffersAreLocked) {
    // The fire setting is repeated because this text is written to the same asset as the one in
    // the constructor.
    Write("Parameters/DebugParameters", "disableHeroFire: true\nlockCardsSelection: true");
    StartStage(R"({"isFirstLevelCompleted":true,"completedLevels":1,"lastNewTurretUsed":true})");
    CardsManager::SelectCards(3);
    EXPECT_FALSE(Global::UIController()->GetScreen<ChooseCardScreenUI>());
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(CardOfferTest, ALevelUpAfterTheStageHasEndedOpensNothing) {
    StartStage(R"({"isFirstLevelCompleted":true,"completedLevels":1,"lastNewTurretUsed":true})");
    LevelController::Current()->Leave();
    // An offer of three would open with this save, so the ended stage is what keeps it shut.
    CardsManager::SelectCards(3);
    EXPECT_FALSE(Global::UIController()->GetScreen<ChooseCardScreenUI>());
}

}  // namespace

}  // namespace Tests
