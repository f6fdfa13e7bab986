/*
 * Exercises the card choice, face up and face down, and the catalog of an owner's cards. The
 * fixture writes turrets, cards and drawing chances as assets; a test may change the chances
 * before it starts the game, then picks cards directly or through an offer. Offer() stores the
 * open screen, which the view, title and slot helpers read, so they are of use only after it.
 * Chosen cards arrive as notes in the order they are delivered, and the time scale shows whether
 * the offer still holds the game.
 */
#include "GameAssets/Scripts/Ads/AdsManager.h"
#include "GameAssets/Scripts/Cards/CardsManager.h"
#include "GameAssets/Scripts/Turrets/TurretsBank.h"
#include "GameAssets/Scripts/UI/Screens/CardsInfoPopupUI.h"
#include "GameAssets/Scripts/UI/Screens/ChooseCardScreenUI.h"
#include "GameAssets/Scripts/UI/SpeedButton.h"
#include "GameAssets/Scripts/UI/UIController.h"
#include "Tests/Support/GameTest.h"

namespace Tests {

namespace {

using testing::UnorderedElementsAre;

// Must differ from the sprite of an unlit star, since LitStars() tells the two apart by the path
// alone.
constexpr const char* Lit = "Sprites/UI/Dot.svg";

// Counts the object itself and everything below it. An inactive object adds nothing, but its
// children are still visited.
int CountShown(SceneObject& root, std::string_view name) {
    int count = root.IsActive() && root.Name() == name;
    for (std::size_t i = 0; i < root.ChildCount(); ++i) count += CountShown(root.Child(i), name);
    return count;
}

/// The game's card choice and catalog, on cards of the test's own: a hero's, a gun's and a laser's.
class CardChoiceTest : public GameTest {
protected:
    CardChoiceTest() {
        Write("Turrets", R"(
Gun:
  id: 1
  title: Gun
  icon: Sprites/Icons/Gem.svg
  simpleIcon: Sprites/Icons/Gem.svg
  upgradeSteps: [{}]
  turretCardUpgrades: [{Level: 3, Card: Cards.GunLocked}]
Laser: {id: 2, title: Laser, icon: Sprites/Icons/Gem.svg, simpleIcon: Sprites/Icons/Gem.svg, upgradeSteps: [{}]})");
        Write("DataBanks/TurretsBank", "items: [Turrets.Gun, Turrets.Laser]");

        std::string cards;
        for (const char* hero : {"A", "B", "C", "D", "E"})
            cards += Format(
                "Hero{0}: {title: Hero {0}, tier: 1, maxCards: 9, weight: 1, icon: {1}, typeIcon: {1}}\n",
                hero, "Sprites/Icons/Hero.svg");
        // The turret cards name GunBuild as their unlocker, so they cannot be drawn before it is
        // picked. HeroD and HeroE exist as cards but are left out of the parameters, so they can
        // be offered by hand and not drawn.
        Write("Cards", cards + R"(
GunBuild: {title: Gun, isEnabled: false, isBuilding: true, tier: 1, icon: Sprites/Icons/Gem.svg, turret: Turrets.Gun}
GunT2: {title: Gun T2, tier: 2, icon: Sprites/Icons/Gem.svg, typeIcon: Sprites/Icons/Gem.svg, turret: Turrets.Gun,
        unlocker: Cards.GunBuild}
GunUltra: {title: Gun Ultra, tier: 1, isUltra: true, icon: Sprites/Icons/Gem.svg, typeIcon: Sprites/Icons/Gem.svg,
           turret: Turrets.Gun, unlocker: Cards.GunBuild}
GunUp: {title: Gun Up, tier: 1, icon: Sprites/Icons/Gem.svg, typeIcon: Sprites/Icons/Gem.svg, turret: Turrets.Gun,
        unlocker: Cards.GunBuild}
GunLocked: {title: Gun Locked, tier: 1, icon: Sprites/Icons/Gem.svg, typeIcon: Sprites/Icons/Gem.svg,
            turret: Turrets.Gun, unlocker: Cards.GunBuild}
LaserBuild: {title: Laser, isEnabled: false, isBuilding: true, tier: 1, icon: Sprites/Icons/Gem.svg,
             turret: Turrets.Laser})");
        // By default no flip earns another. A test that wants other chances writes this asset
        // again before it starts the game.
        SetExtraChances(0, 0);

        // A star that is lit shows a picture of its own, which the test counts.
        Write("Templates/UI/Cards/Star",
              Format("{Image: {sprite: Sprites/UI/Fill.svg}, ImageSwitcher: {image: ., activeSprite: {0}, "
                     "inactiveSprite: Sprites/UI/Fill.svg}}",
                     Lit));
    }

    /// Only the hero's first three cards can be drawn.
    void SetExtraChances(float first, float later) const {
        // GunT2 comes first and GunUltra stands before GunUp, although the catalog must list them
        // the other way round. Its test thus cannot pass on the order of this list alone.
        Write("Parameters/CardsParameters", Format(R"(
firstExtraChance: {0}
extraChance: {1}
cards: [Cards.GunT2, Cards.GunBuild, Cards.HeroA, Cards.HeroB, Cards.HeroC, Cards.GunUltra, Cards.GunUp,
        Cards.GunLocked, Cards.LaserBuild]
initialCards: [Cards.HeroA, Cards.HeroB, Cards.HeroC])",
                                                   first, later));
    }

    void StartInLobby(std::string_view progress = R"({"isFirstLevelCompleted":true})") {
        Start(progress);
        Time::SetScale(0);
    }

    static Ref<const CardConfig> Card(std::string_view name) {
        return Asset::Load<CardConfig>(Format("Cards.{0}", name));
    }

    // Hands the cards straight to the manager, with no screen involved. The order matters, because
    // owners get their slots in the order in which they first appear.
    static void Pick(std::initializer_list<const char*> names) {
        for (const char* name : names) CardsManager::OnCardSelected(Card(name));
    }

    /// Offers the cards as a level-up or a boss does, and waits until the offer takes touches.
    SceneObject& Offer(std::initializer_list<const char*> names, int refreshes = 0) {
        ChooseCardScreenUI::Parameters offer{
            .CardSelected = {Forever, [](Ref<const CardConfig> card) { Note(card->Title()); }},
            .Refreshed = {Forever, [] { Note("refreshed"); }},
            .Refreshes = refreshes,
        };
        for (const char* name : names) offer.Cards.push_back(Card(name));
        // Each call replaces the stored screen, so references into an earlier offer must not be
        // used after that one has closed.
        screen = Global::UIController()->ShowScreen<ChooseCardScreenUI>(offer);
        host.Wait(0.4);
        return screen->Object();
    }

    /// The three face-up views and then the five face-down ones.
    std::vector<Ref<CardContentUI>> Views() const {
        // Indices 0 to 2 are the face-up views and 3 to 7 the face-down ones. Inactive views are
        // included so that these numbers hold whichever kind of offer is open.
        return screen->Object().FindAllInChildren<CardContentUI>(Search::IncludeInactive);
    }

    std::vector<std::string> Titles(std::size_t first, std::size_t count) const {
        std::vector<std::string> titles;
        for (std::size_t i = first; i < first + count; ++i) titles.push_back(Views()[i]->Card()->Title());
        return titles;
    }

    std::vector<Ref<CollectedCardContentUI>> Slots() const {
        return screen->Object().FindAllInChildren<CollectedCardContentUI>(Search::IncludeInactive);
    }

    static int LitStars(CollectedCardContentUI& slot) {
        int lit = 0;
        // Each star holds one image whose sprite changes when it is lit. An image without a sprite
        // is passed over before its path is read.
        for (const Ref<Image>& image : slot.Object().FindAllInChildren<Image>(Search::IncludeInactive))
            lit += image->GetSprite() && image->GetSprite()->Path() == Lit;
        return lit;
    }

    /// Flips one of the five and waits for the flip to end.
    void Flip(std::size_t index) {
        // Takes 0 to 4 and skips the three face-up views: Flip(1) taps view 4, which holds the
        // second offered card.
        host.Tap(Named(Views()[3 + index]->Object(), "Flip"));
        host.Wait(1);
    }

    Ref<ChooseCardScreenUI> screen;
};

TEST_F(CardChoiceTest, ThreeCardsRerollOnceAndTheTakenCardFliesToItsOwnersSlot) {
    StartInLobby();
    // Two hero cards are taken beforehand, so the hero's slot has two stars and the one chosen
    // below must make it three.
    Pick({"HeroA", "HeroB"});
    SceneObject& offer = Offer({"GunUp", "HeroD", "LaserBuild"}, 1);
    const Ref<RewardedButton> refresh = Named(offer, "Refresh").FindInChildren<RewardedButton>();
    const Ref<Label> counter = Named(offer, "Counter").Find<Label>();
    EXPECT_THAT(Titles(0, 3), ElementsAre("Gun Up", "Hero D", "Laser"));
    EXPECT_TRUE(refresh->Interactable());
    EXPECT_EQ(counter->Text(), "1");

    // With the debug mode of the ads on, the reward comes with the tap itself: the notes and the
    // new cards are read with no wait between.
    Global::AdsManager().SetEnabledDebugMode(true);
    host.Tap(refresh->Object());
    EXPECT_THAT(TakeNotes(), ElementsAre("refreshed"));
    // Hero A, B and C are the only cards that can be drawn at this point, so the reroll must give
    // exactly these three. Their order is left to chance.
    EXPECT_THAT(Titles(0, 3), UnorderedElementsAre("Hero A", "Hero B", "Hero C"));
    EXPECT_FALSE(refresh->Interactable());
    EXPECT_EQ(counter->Text(), "0");

    host.Wait(0.3);
    const Ref<CardContentUI> taken = Views()[1];
    // The title is copied now because the view goes away with the screen, while the note is
    // compared after that.
    const std::string title = taken->Card()->Title();
    host.Tap(taken->Object());
    EXPECT_FALSE(host.CanReach(Views()[0]->Object())) << "the screen takes no more touches";
    host.Wait(1);
    EXPECT_EQ(LitStars(*Slots()[0]), 3) << "it landed on the hero's slot";
    // After one second the card has reached its slot, but the choice is not yet reported and the
    // game still stands. Both happen when the screen closes.
    EXPECT_THAT(TakeNotes(), IsEmpty());
    EXPECT_EQ(Time::Scale(), 0);

    host.Wait(0.6);
    EXPECT_THAT(TakeNotes(), ElementsAre(title));
    EXPECT_FALSE(screen);
    EXPECT_EQ(Time::Scale(), SpeedButton::CurrentTimeScale);
}

TEST_F(CardChoiceTest, ThePanelGivesEachOwnerOfTheRunASlotAndCountsItsUpgrades) {
    StartInLobby();
    Pick({"HeroA", "GunBuild", "HeroB", "GunUp", "LaserBuild"});
    Offer({"HeroC", "HeroD", "HeroE"});
    const std::vector<Ref<CollectedCardContentUI>> slots = Slots();
    // The search includes hidden slots, so the count is the panel's whole capacity and not the
    // number in use.
    ASSERT_EQ(slots.size(), 7);
    EXPECT_TRUE(slots[0]->IsActive() && !slots[0]->AssignedTurret());
    EXPECT_EQ(slots[1]->AssignedTurret()->Title(), "Gun");
    EXPECT_EQ(slots[2]->AssignedTurret()->Title(), "Laser");
    EXPECT_FALSE(slots[3]->IsActive());
    // The hero has two cards, A and B. The gun has one star because GunBuild brings the turret
    // itself and does not count as an upgrade; the laser, just built, has none.
    EXPECT_THAT((std::array{LitStars(*slots[0]), LitStars(*slots[1]), LitStars(*slots[2])}),
                ElementsAre(2, 1, 0));
}

TEST_F(CardChoiceTest, WithCertainExtraFlipsAllFiveAreFlippedAndDeliveredInFlipOrder) {
    SetExtraChances(1, 1);
    StartInLobby();
    SceneObject& offer = Offer({"HeroA", "HeroB", "HeroC", "HeroD", "HeroE"});
    EXPECT_TRUE(Named(offer, "Hint").IsActive() && !Named(offer, "Claim").IsActive());

    // Tapped directly instead of through Flip(), which would wait for the turn to end and miss the
    // moment when touches are blocked.
    host.Tap(Named(Views()[5]->Object(), "Flip"));
    EXPECT_FALSE(host.CanReach(Named(Views()[3]->Object(), "Flip"))) << "a flip holds off every touch";
    host.Wait(1);
    EXPECT_TRUE(host.CanReach(Named(Views()[3]->Object(), "Flip")));
    EXPECT_EQ(CountShown(offer, "Extra"), 1) << "the flip earned one more";

    // View 5 was the third card, Hero C. These four turn A, E, B and D, and the notes must come in
    // that order, not in the order offered. With no card left to flip, the offer closes without a
    // claim.
    for (const std::size_t index : {0, 4, 1, 3}) Flip(index);
    EXPECT_FALSE(Named(offer, "Claim").IsActive());
    host.Wait(1.5);
    EXPECT_THAT(TakeNotes(), ElementsAre("Hero C", "Hero A", "Hero E", "Hero B", "Hero D"));
    EXPECT_FALSE(screen);
}

TEST_F(CardChoiceTest, AFailedRollLeavesAClaimOfTheFlippedCardOrOneMoreFlipForAVideo) {
    StartInLobby();
    SceneObject& claimed = Offer({"HeroA", "HeroB", "HeroC", "HeroD", "HeroE"});
    Flip(1);
    EXPECT_TRUE(Named(claimed, "Claim").IsActive() && !Named(claimed, "Hint").IsActive());
    // The cards still face down now offer a flip for a video in place of the free one.
    for (const std::size_t index : {0, 2, 3, 4}) {
        SceneObject& view = Views()[3 + index]->Object();
        EXPECT_TRUE(Named(view, "Video").IsActive() && !Named(view, "Flip").IsActive()) << index;
    }
    host.Tap(Named(claimed, "Claim"));
    host.Wait(1.5);
    EXPECT_THAT(TakeNotes(), ElementsAre("Hero B"));
    EXPECT_FALSE(screen);

    Global::AdsManager().SetEnabledDebugMode(true);
    SceneObject& watched = Offer({"HeroA", "HeroB", "HeroC", "HeroD", "HeroE"});
    Flip(1);
    // View 6 is the fourth card, Hero D. Once the video has paid for it no claim is asked for:
    // both cards are delivered, the free one first.
    host.Tap(Named(Views()[6]->Object(), "Video"));
    EXPECT_FALSE(Named(watched, "Claim").IsActive());
    host.Wait(3);
    EXPECT_THAT(TakeNotes(), ElementsAre("Hero B", "Hero D"));
    EXPECT_FALSE(screen);
}

TEST_F(CardChoiceTest, TheFirstRollOfASaveTakesTheFirstChance) {
    SetExtraChances(1, 0);
    StartInLobby();
    SceneObject& offer = Offer({"HeroA", "HeroB", "HeroC", "HeroD", "HeroE"});
    Flip(0);
    EXPECT_FALSE(Named(offer, "Claim").IsActive());
    EXPECT_THAT(Stored(), HasSubstr(R"("firstExtraChanceReceived":true)"));
    // The first flip used up the certain chance and the save recorded it. This one rolls against
    // the later chance of 0, so the claim appears.
    Flip(1);
    EXPECT_TRUE(Named(offer, "Claim").IsActive());
}

TEST_F(CardChoiceTest, ASaveThatHasRolledBeforeTakesTheLaterChance) {
    SetExtraChances(1, 0);
    // The same chances as in the test before, but the save says that the first one is spent, so
    // even the opening flip rolls against 0.
    StartInLobby(R"({"isFirstLevelCompleted":true,"firstExtraChanceReceived":true})");
    SceneObject& offer = Offer({"HeroA", "HeroB", "HeroC", "HeroD", "HeroE"});
    Flip(0);
    EXPECT_TRUE(Named(offer, "Claim").IsActive());
}

TEST_F(CardChoiceTest, TheCatalogListsAnOwnersUpgradesByTierPlainBeforeUltra) {
    StartInLobby();
    UIController& screens = *Global::UIController();
    // Items are found by their id: 1 is the gun, although it stands first in the bank.
    const Ref<CardsInfoPopupUI> gun = screens.ShowScreen<CardsInfoPopupUI>(
        CardsInfoPopupUI::Parameters{.Turret = Global::TurretsBank()->GetItem(1)});
    const Ref<ScrollView> list = gun->Object().FindInChildren<ScrollView>();
    EXPECT_FALSE(list->IsEnabled()) << "it scrolls only once it stands still";
    host.Wait(0.5);
    EXPECT_TRUE(list->IsEnabled());

    const auto views = gun->Object().FindAllInChildren<CardContentUI>();
    std::vector<std::string> titles;
    for (const Ref<CardContentUI>& view : views) titles.push_back(view->Card()->Title());
    // Tier 1 comes before tier 2, and within tier 1 the ultra card follows the plain ones.
    // GunBuild is missing because it is not an upgrade.
    EXPECT_THAT(titles, ElementsAre("Gun Up", "Gun Locked", "Gun Ultra", "Gun T2"));
    // GunLocked is listed even though the gun's config ties it to level 3; it just carries a lock.
    EXPECT_TRUE(Named(views[1]->Object(), "Lock").IsActive());
    EXPECT_FALSE(Named(views[0]->Object(), "Lock").IsActive());

    gun->Hide();
    host.Wait(0.5);
    // Without a turret in its parameters the popup shows the hero's cards. The first popup is
    // hidden and gone by then, so the second starts afresh.
    const Ref<CardsInfoPopupUI> hero = screens.ShowScreen<CardsInfoPopupUI>();
    titles.clear();
    for (const Ref<CardContentUI>& view : hero->Object().FindAllInChildren<CardContentUI>())
        titles.push_back(view->Card()->Title());
    EXPECT_THAT(titles, ElementsAre("Hero A", "Hero B", "Hero C"));
}

}  // namespace

}  // namespace Tests
