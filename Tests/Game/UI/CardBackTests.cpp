/*
 * Checks that a face-down card can be flipped by tapping its middle and not just its button. The
 * fixture writes five hero cards and one turret as assets, and OfferFive() starts the game and
 * opens the offer. It has to run before Backs(), which reads the screen it stored.
 */
#include "GameAssets/Scripts/Cards/CardContentUI.h"
#include "GameAssets/Scripts/UI/Screens/ChooseCardScreenUI.h"
#include "GameAssets/Scripts/UI/UIController.h"
#include "Tests/Support/GameTest.h"

namespace Tests {

namespace {

/// The game's face-down offer after a boss, on five hero cards of the test's own.
class CardBackTest : public GameTest {
protected:
    CardBackTest() {
        std::string cards;
        for (const char* hero : {"A", "B", "C", "D", "E"})
            cards += Format("Hero{0}: {title: Hero {0}, tier: 1, weight: 1, icon: {1}, typeIcon: {1}}\n",
                            hero, "Sprites/Icons/Hero.svg");
        Write("Turrets",
              "Gun: {id: 1, title: Gun, icon: Sprites/Icons/Gem.svg, simpleIcon: Sprites/Icons/Gem.svg, "
              "upgradeSteps: [{}]}");
        Write("DataBanks/TurretsBank", "items: [Turrets.Gun]");
        Write("Cards", cards +
                           "GunBuild: {title: Gun, isEnabled: false, isBuilding: true, tier: 1, "
                           "icon: Sprites/Icons/Gem.svg, turret: Turrets.Gun}\n");
        // With both chances at 0 a flip earns no further one, so the offer must ask for a claim
        // after the first card.
        Write("Parameters/CardsParameters", R"(
firstExtraChance: 0
extraChance: 0
cards: [Cards.HeroA, Cards.HeroB, Cards.HeroC, Cards.HeroD, Cards.HeroE, Cards.GunBuild]
initialCards: [Cards.HeroA, Cards.HeroB, Cards.HeroC])");
    }

    /// Offers the five face down, as a boss does, while the stage stands still.
    SceneObject& OfferFive() {
        Start(R"({"isFirstLevelCompleted":true})");
        Time::SetScale(0);
        ChooseCardScreenUI::Parameters offer{
            .CardSelected = {Forever, [](Ref<const CardConfig> card) { Note(card->Title()); }},
        };
        // Offering five cards is what brings up the face-down views; the screen's three other
        // views are for face-up cards.
        for (const char* name : {"HeroA", "HeroB", "HeroC", "HeroD", "HeroE"})
            offer.Cards.push_back(Asset::Load<CardConfig>(Format("Cards.{0}", name)));
        screen = Global::UIController()->ShowScreen<ChooseCardScreenUI>(offer);
        // The offer finishes opening although the time scale is 0, so the wait works while the
        // stage stands still.
        host.Wait(0.4);
        return screen->Object();
    }

    /// The five face-down views.
    std::vector<Ref<CardContentUI>> Backs() const {
        // Inactive views are included because the unused face-up ones come first in the search.
        // Dropping those three leaves index 0 for Hero A and index 2 for Hero C.
        std::vector<Ref<CardContentUI>> views =
            screen->Object().FindAllInChildren<CardContentUI>(Search::IncludeInactive);
        views.erase(views.begin(), views.begin() + 3);
        return views;
    }

    Ref<ChooseCardScreenUI> screen;
};

// A player taps the card itself as often as its button; the back's middle, well above the button, flips it
// too.
TEST_F(CardBackTest, ATapOnTheMiddleOfAFaceDownCardTurnsItOver) {
    SceneObject& offer = OfferFive();
    const Ref<CardContentUI> card = Backs()[2];
    SceneObject& button = Named(card->Object(), "Flip/Caption");
    const std::optional<Vec2> middle = host.PointOf(card->Object());
    const std::optional<Vec2> buttonMiddle = host.PointOf(button);
    ASSERT_TRUE(middle && buttonMiddle);
    ASSERT_GT(middle->y - buttonMiddle->y, 60) << "the tap lands on the back, not on the Flip button";

    // Taps a point rather than an object, so whatever lies uppermost there receives it.
    host.Tap(*middle);
    host.Wait(1);
    EXPECT_TRUE(Named(card->Object(), "Face").IsActive()) << "the card shows its face";
    EXPECT_FALSE(Named(card->Object(), "Back").IsActive());
    EXPECT_TRUE(Named(offer, "Claim").IsActive())
        << "with no extra chance the flipped card waits to be claimed";
    EXPECT_FALSE(Named(Backs()[0]->Object(), "Face").IsActive()) << "the other cards stay face down";
}

}  // namespace

}  // namespace Tests
