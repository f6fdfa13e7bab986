/*
 * Checks a card view and a slot for collected cards against a small set of content that the
 * fixture writes itself. The constructor writes turrets, cards, talents and bare templates and
 * then starts the game, so a test only has to create a view and fill it through SetCard or
 * AssignTurret. The tests drive the views by taps, points and waiting, and read back active flags,
 * texts, sprites and colours through the child names in the templates. The expected values come
 * from that content, so the two must change together. Callbacks leave notes, which show what was
 * reported and in which order.
 */
#include "GameAssets/Scripts/Ads/AdsManager.h"
#include "GameAssets/Scripts/Cards/CardContentUI.h"
#include "GameAssets/Scripts/UI/CollectedCardContentUI.h"
#include "GameAssets/Scripts/UI/UIController.h"
#include "Tests/Support/GameTest.h"

namespace Tests {

namespace {

// The active sprite of a test star. LitStars recognises a lit star by this path alone, so the
// inactive sprite has to be a different one.
constexpr const char* Lit = "Sprites/Icons/Gem.svg";

// The object must have an Image, because the result of Find is used unchecked; an Image without a
// sprite gives an empty path.
std::string SpriteOf(SceneObject& object) {
    const Ref<const Sprite> sprite = object.Find<Image>()->GetSprite();
    return sprite ? sprite->Path() : "";
}

class CardViewTest : public GameTest {
protected:
    CardViewTest() {
        // Gun opens GunGated at level 3 and BothGated at level 2. The damage types differ so that
        // the two turrets pick different glow colours.
        Write("Turrets", R"(
Gun:
  id: 1
  icon: Sprites/Icons/Gem.svg
  simpleIcon: Sprites/Icons/Gem.svg
  damageType: Physical
  upgradeSteps: [{}]
  turretCardUpgrades: [{Level: 3, Card: Cards.GunGated}, {Level: 2, Card: Cards.BothGated}]
Laser: {id: 2, icon: Sprites/Icons/Gem.svg, simpleIcon: Sprites/Icons/Gem.svg, damageType: Energy,
        upgradeSteps: [{}]})");
        Write("DataBanks/TurretsBank", "items: [Turrets.Gun, Turrets.Laser]");
        // GunBuild has another icon than its turret, which lets a test tell whose icon a slot
        // shows.
        Write("Cards", R"(
Hero: {title: Aim, description: Damage +20%, tier: 2, icon: Sprites/Icons/Gem.svg, typeIcon: Sprites/Icons/Hero.svg}
GunBuild: {title: Gun, tier: 1, icon: Sprites/Icons/Rocket.svg, turret: Turrets.Gun, isBuilding: true}
GunExtra: {tier: 2, isUltra: true, isBuilding: true, icon: Sprites/Icons/Rocket.svg,
           typeIcon: Sprites/Icons/Gem.svg, turret: Turrets.Gun, unlocker: Cards.GunBuild}
GunGated: {tier: 1, icon: Sprites/Icons/Gem.svg, typeIcon: Sprites/Icons/Gem.svg, turret: Turrets.Gun,
           unlocker: Cards.GunBuild}
BothGated: {tier: 1, icon: Sprites/Icons/Gem.svg, typeIcon: Sprites/Icons/Gem.svg, turret: Turrets.Gun,
            unlocker: Cards.GunBuild}
TalentGated: {tier: 1, icon: Sprites/Icons/Gem.svg, typeIcon: Sprites/Icons/Hero.svg}
LaserBuild: {tier: 1, icon: Sprites/Icons/Gem.svg, turret: Turrets.Laser, isBuilding: true}
Laser: {tier: 1, icon: Sprites/Icons/Gem.svg, typeIcon: Sprites/Icons/Gem.svg, turret: Turrets.Laser,
        unlocker: Cards.LaserBuild})");
        Write("Talents", R"(
Damage: {type: Damage, value: 0.1, icon: Sprites/Icons/Gem.svg}
Card: {type: Card, card: Cards.TalentGated, icon: Sprites/Icons/Gem.svg}
Both: {type: Card, card: Cards.BothGated, icon: Sprites/Icons/Gem.svg})");
        // The order of the nodes matters: the two Damage nodes push TalentGated to third place and
        // BothGated to fourth, and the lock texts expected for them are Lv.4 and Lv.5, one above
        // the place.
        Write("Parameters/TalentsParameters",
              "nodes: [{node: Talents.Damage}, {node: Talents.Damage}, {node: Talents.Card}, {node: "
              "Talents.Both}]");

        // The fields of CardContentUI name children, and a dot names the object itself. Title has
        // a CanvasGroup of its own, so a fade of the texts can be told from a fade of the whole
        // card. Glow starts grey, a colour missing from glowColors, which reveals a card that
        // leaves it alone.
        Write("Templates/Test/Card", R"(
Rect: {size: [300, 460]}
CanvasGroup: {}
Image: {color: clear, takesPointer: true}
ButtonUI: {}
CardContentUI:
  button: .
  title: Title
  description: Description
  levelText: Level
  icon: Icon
  typeIcon: TypeIcon
  normalBackgrounds: [Plain]
  ultraBackgrounds: [Ultra]
  ultraBuildBackgrounds: [UltraBuild]
  canvasGroup: .
  textCanvasGroups: [Title]
  newObject: New
  typeIconObjects: [TypeIcon]
  glowImage: Glow
  glowColors: [red, green, blue, white]
  normalState: Face
  backState: Back
  flipButton: Flip
  rewardedButton: Video
  lockPanel: Lock
  lockPaneltext: Lock
children:
  - {name: Glow, Image: {color: grey}}
  - name: Face
    children:
      - {name: Plain}
      - {name: Ultra}
      - {name: UltraBuild}
      - {name: New}
      - {name: Title, CanvasGroup: {}, Label: {}}
      - {name: Description, Label: {}}
      - {name: Level, Label: {}}
      - {name: Icon, Image: {}}
      - {name: TypeIcon, Image: {}}
      - {name: Lock, active: false, Label: {}}
  - name: Back
    active: false
    children:
      - {name: Flip, Rect: {size: 100}, Image: {takesPointer: true}, ButtonUI: {}}
      - {name: Video, active: false, use: Templates/UI/RewardedButton, RewardedButton: {placement: ad_rewarded_flip}})");

        // The star starts on the inactive sprite, so it counts as lit only after its switcher has
        // changed it. Only {0} is meant for Format; the other braces belong to the template.
        Write("Templates/Test/Star",
              Format("{Image: {sprite: Sprites/Icons/Hero.svg}, ImageSwitcher: {image: ., activeSprite: {0}, "
                     "inactiveSprite: Sprites/Icons/Hero.svg}}",
                     Lit));
        // Filled is both the state that is shown and the background, so its active flag and its
        // sprite are read from one object. The four background sprites differ to make the chosen
        // index visible.
        Write("Templates/Test/Slot", R"(
CollectedCardContentUI:
  normalState: Filled
  icon: Icon
  _bg: Filled
  levelText: Level
  _countText: Count
  _countObject: Count
  stars: [S1, S2, S3]
  _bgSprites: [Sprites/UI/Dot.svg, Sprites/UI/Fill.svg, Sprites/UI/Panel.svg, Sprites/UI/Round.svg]
children:
  - name: Filled
    Image: {}
    children:
      - {name: Icon, Image: {sprite: Sprites/Icons/Hero.svg}}
      - {name: Level, Label: {text: "1"}}
      - {name: Count, active: false, Label: {}}
      - {name: S1, use: Templates/Test/Star}
      - {name: S2, use: Templates/Test/Star}
      - {name: S3, use: Templates/Test/Star})");
        Start(R"({"isFirstLevelCompleted":true})");
    }

    static Ref<const CardConfig> Card(std::string_view name) {
        return Asset::Load<CardConfig>(Format("Cards.{0}", name));
    }

    Ref<CardContentUI> CreateCard(std::string_view name = {}) {
        const Ref<CardContentUI> view =
            CreateFrom("use: Templates/Test/Card", {.parent = Global::UIController()->Object()})
                ->Find<CardContentUI>();
        if (!name.empty()) view->SetCard(Card(name));
        return view;
    }

    Ref<CollectedCardContentUI> CreateSlot() {
        return CreateFrom("use: Templates/Test/Slot", {.parent = Global::UIController()->Object()})
            ->Find<CollectedCardContentUI>();
    }

    static std::string Text(SceneObject& root, std::string_view name) {
        return Named(root, name).Find<Label>()->Text();
    }

    // Reads the object's own flag, not its parents': Flip can count as shown while Back is hidden,
    // so tests that care about the side check Face or Back as well.
    static bool Shows(SceneObject& root, std::string_view name) { return Named(root, name).IsActiveSelf(); }

    static int LitStars(SceneObject& slot) {
        int lit = 0;
        for (const char* star : {"S1", "S2", "S3"}) lit += SpriteOf(Named(slot, star)) == Lit;
        return lit;
    }

    // Has to run before the action under test, since only later events leave a note.
    static void NoteEvents(CardContentUI& view) {
        view.Clicked.Add(Forever, [] { Note("Clicked"); });
        view.Flipped.Add(Forever, [] { Note("Flipped"); });
        view.PreRewarded.Add(Forever, [] { Note("PreRewarded"); });
        view.Rewarded.Add(Forever, [] { Note("Rewarded"); });
    }
};

TEST_F(CardViewTest, AFaceShowsItsCardInTheColoursOfItsOwnerAndKind) {
    struct Case {
        const char* card;
        bool isNew;
        std::array<bool, 3> plainUltraBuild;
        const char* glow;
    };
    for (const Case& expected : {
             // Hero has no turret and keeps the grey of the template. Physical takes the first
             // glow colour and Energy the third. GunExtra is a building too, yet New stays hidden,
             // so isBuilding alone does not bring it up.
             Case{"Hero", false, {true, false, false}, "grey"},
             Case{"GunBuild", true, {true, false, false}, "red"},
             Case{"GunExtra", false, {false, true, true}, "red"},
             Case{"Laser", false, {true, false, false}, "blue"},
         }) {
        SCOPED_TRACE(expected.card);
        SceneObject& view = CreateCard(expected.card)->Object();
        EXPECT_EQ(Shows(view, "New"), expected.isNew);
        EXPECT_EQ(Shows(view, "TypeIcon"), !expected.isNew);
        // The extra parentheses keep the macro from splitting its arguments at the commas inside
        // the braces.
        EXPECT_EQ((std::array{Shows(view, "Plain"), Shows(view, "Ultra"), Shows(view, "UltraBuild")}),
                  expected.plainUltraBuild);
        EXPECT_EQ(Named(view, "Glow").Find<Image>()->GetColor(), Color::Parse(expected.glow));
    }

    // GunBuild turns New on and TypeIcon off and has no description, so anything left over from
    // the first SetCard would show here.
    SceneObject& view = CreateCard("GunBuild")->Object();
    view.Find<CardContentUI>()->SetCard(Card("Hero"));
    EXPECT_THAT((std::array{Text(view, "Title"), Text(view, "Description"), Text(view, "Level")}),
                ElementsAre("Aim", "Damage +20%", "2"));
    EXPECT_EQ(SpriteOf(Named(view, "Icon")), "Sprites/Icons/Gem.svg");
    EXPECT_EQ(SpriteOf(Named(view, "TypeIcon")), "Sprites/Icons/Hero.svg");
    EXPECT_TRUE(Shows(view, "TypeIcon") && !Shows(view, "New")) << "a view filled again follows its new card";
}

TEST_F(CardViewTest, ALockedCardShowsTheLevelThatOpensItAndTheTalentsWhenBothGatesRefuse) {
    // BothGated is held back by turret level 2 and by the fourth talent node; the text expected is
    // the talent's Lv.5, not Lv.2.
    for (const auto& [card, lock] : std::vector<std::pair<const char*, const char*>>{
             {"Hero", ""},
             {"GunGated", "Unlock at\nLv.3"},
             {"TalentGated", "Unlock at\nLv.4"},
             {"BothGated", "Unlock at\nLv.5"},
         }) {
        SceneObject& view = CreateCard(card)->Object();
        // The first character of the expected text decides: a case with a text wants the panel
        // shown, a case without one wants it hidden.
        EXPECT_EQ(Shows(view, "Lock"), *lock != 0) << card;
        EXPECT_EQ(Text(view, "Lock"), lock) << card;
    }
}

TEST_F(CardViewTest, AFlipTurnsTheCardFaceUpOnRealTimeAndAVideoFlipReportsThePaymentFirst) {
    // With game time stopped, the flip can finish only if it runs on real time.
    Time::SetScale(0);
    const Ref<CardContentUI> flipped = CreateCard("Hero");
    SceneObject& card = flipped->Object();
    NoteEvents(*flipped);
    flipped->SetBackState();
    host.RunFrames();
    EXPECT_TRUE(!Shows(card, "Face") && Shows(card, "Flip") && !Shows(card, "Video"));

    host.Tap(Named(card, "Flip"));
    // Caught in mid-flip: the card has grown, but its face is not up yet. After one second in all,
    // everything must be back at rest.
    host.Wait(0.3);
    EXPECT_FALSE(Shows(card, "Face"));
    EXPECT_GT(card.GetTransform().LocalScale().x, 1.1f);
    host.Wait(0.7);
    EXPECT_TRUE(Shows(card, "Face") && !Shows(card, "Back"));
    EXPECT_THAT(card.GetTransform().LocalScale(), IsNear(Vec3(1)));
    // A half turn left over about the upright axis would send the forward axis backwards.
    EXPECT_THAT(card.GetTransform().LocalRotation() * Axis::Forward, IsNear(Axis::Forward));
    EXPECT_THAT(TakeNotes(), ElementsAre("Flipped"));

    Global::AdsManager().SetEnabledDebugMode(true);
    const Ref<CardContentUI> paid = CreateCard("Hero");
    NoteEvents(*paid);
    paid->SetBackState();
    // Replaces Flip with Video on a card that already shows its back.
    paid->SetRewardedState();
    host.RunFrames();
    EXPECT_TRUE(!Shows(paid->Object(), "Flip") && Shows(paid->Object(), "Video"));
    host.Tap(Named(paid->Object(), "Video"));
    // Taken straight after the tap, before any waiting. Taking the notes also empties them, so the
    // next check sees only what came later, and it shows that a paid flip reports Rewarded without
    // Flipped.
    EXPECT_THAT(TakeNotes(), ElementsAre("PreRewarded"));
    host.Wait(1);
    EXPECT_THAT(TakeNotes(), ElementsAre("Rewarded"));
    EXPECT_TRUE(Shows(paid->Object(), "Face"));
}

TEST_F(CardViewTest, CardsFadeOnRealTime) {
    Time::SetScale(0);
    const Ref<CardContentUI> view = CreateCard("Hero");
    view->FadeOutTexts();
    host.Wait(0.4);
    EXPECT_EQ(Named(view->Object(), "Title").Find<CanvasGroup>()->Alpha(), 0);
    // The card's own group must stay opaque while its texts are gone.
    EXPECT_EQ(view->Object().Find<CanvasGroup>()->Alpha(), 1);

    view->FadeOut({Forever, [] { Note("faded"); }});
    host.Wait(0.4);
    EXPECT_EQ(view->Object().Find<CanvasGroup>()->Alpha(), 0);
    // A single note also proves that the callback ran just once.
    EXPECT_THAT(TakeNotes(), ElementsAre("faded"));
}

TEST_F(CardViewTest, ASlotCountsTheCardsOfItsOwnerInStarsAndLevels) {
    const Ref<CollectedCardContentUI> hero = CreateSlot();
    SceneObject& heroSlot = hero->Object();
    EXPECT_FALSE(Shows(heroSlot, "Filled"));
    // A null card assigns the slot to the hero, and only assignment makes the slot visible.
    hero->AssignTurret(nullptr);
    EXPECT_TRUE(hero->IsActive() && Shows(heroSlot, "Filled") && !hero->AssignedTurret());

    hero->AddPoint(false);
    hero->AddPoint(false);
    EXPECT_EQ(LitStars(heroSlot), 2);
    hero->AddPoint(false);
    EXPECT_EQ(LitStars(heroSlot), 0) << "a level reached without animation clears the row";
    EXPECT_EQ(Text(heroSlot, "Level"), "2");
    // Three points make a level, and level 2 takes the sprite at index 2.
    EXPECT_EQ(SpriteOf(Named(heroSlot, "Filled")), "Sprites/UI/Panel.svg");
    for (int i = 0; i < 3; ++i) hero->AddPoint(false);
    EXPECT_FALSE(Shows(heroSlot, "Count")) << "the hero's slot has no count";

    const Ref<CollectedCardContentUI> gun = CreateSlot();
    // The slot is given a card but keeps that card's turret, and it shows the icon of the card,
    // not of the turret.
    gun->AssignTurret(Card("GunBuild"));
    EXPECT_EQ(gun->AssignedTurret(), Card("GunBuild")->Turret());
    EXPECT_EQ(SpriteOf(Named(gun->Object(), "Icon")), "Sprites/Icons/Rocket.svg");
    for (int i = 0; i < 3; ++i) gun->AddPoint(false);
    EXPECT_FALSE(Shows(gun->Object(), "Count"));
    // Six points reach level 3: the count, still hidden after three points, now reads x2, and the
    // background moves on to index 3.
    for (int i = 0; i < 3; ++i) gun->AddPoint(false);
    EXPECT_TRUE(Shows(gun->Object(), "Count"));
    EXPECT_EQ(Text(gun->Object(), "Count"), "x2");
    EXPECT_EQ(SpriteOf(Named(gun->Object(), "Filled")), "Sprites/UI/Round.svg");
}

TEST_F(CardViewTest, AnAnimatedLevelKeepsTheRowLitUntilTheNextPointAndPulsesDuringAPause) {
    Time::SetScale(0);
    const Ref<CollectedCardContentUI> slot = CreateSlot();
    slot->AssignTurret(nullptr);
    slot->AnimateState();
    // The level text changes at once, while the three stars stay lit for the animation.
    for (int i = 0; i < 3; ++i) slot->AddPoint(true);
    EXPECT_EQ(LitStars(slot->Object()), 3);
    EXPECT_EQ(Text(slot->Object(), "Level"), "2");
    host.Wait(0.2);
    EXPECT_GT(Named(slot->Object(), "Level").GetTransform().LocalScale().x, 1.2f);
    host.Wait(0.3);
    for (const char* part : {"Filled", "Level", "S3"})
        EXPECT_THAT(Named(slot->Object(), part).GetTransform().LocalScale(), IsNear(Vec3(1))) << part;

    // The fourth point clears the full row and lights the first star of the next one, so the level
    // stays at 2.
    slot->AddPoint(true);
    EXPECT_EQ(LitStars(slot->Object()), 1);
    EXPECT_EQ(Text(slot->Object(), "Level"), "2");
}

}  // namespace

}  // namespace Tests
