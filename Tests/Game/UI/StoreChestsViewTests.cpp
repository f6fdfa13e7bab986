/*
 * Drives the two chest rows of the lobby and their popups with taps and a moved clock, and checks
 * prices, alert dots, notices, stored records and the chips that come out. The fixture's
 * constructor writes the parameters, layouts and animations; OpenLobby then starts the game from a
 * save and notes how many chips are in stock. A test that needs the rows inside a store page calls
 * PlaceInStore before OpenLobby, since it replaces the lobby layout. Opening events are written
 * down as notes, which the tests take and compare to learn when a chest really opened.
 */
#include "Engine/UI/ScrollView.h"
#include "GameAssets/Scripts/Ads/RewardedButton.h"
#include "GameAssets/Scripts/Economy/ECurrencyType.h"
#include "GameAssets/Scripts/Rewards/RewardContents/ChipRewardContentUI.h"
#include "GameAssets/Scripts/UI/Pages/StorePage/ArmoryChestsPanel.h"
#include "GameAssets/Scripts/UI/Pages/StorePage/StoreChestOpeningPopUpUI.h"
#include "GameAssets/Scripts/UI/Pages/StorePage/StoreChestRarityChancesPopUpUI.h"
#include "GameAssets/Scripts/UI/Screens/LobbyScreenUI.h"
#include "GameAssets/Scripts/UI/UIController.h"
#include "Tests/Support/TimedFeaturesTest.h"

namespace Tests {

namespace {

using testing::Not;

// These paths are both written into the row layouts and expected back from PriceOf, so a layout
// and its check cannot drift apart.
constexpr std::string_view WarriorKeyIcon = "Sprites/Icons/WarriorKey.svg";
constexpr std::string_view GloryKeyIcon = "Sprites/Icons/GloryKey.svg";

/// A lobby of nothing but the two chest rows, and the chests popups of the test's own. The warrior chest
/// costs 5 or 40 gems and gives plain chips, with a rare one guaranteed after every ten; the glory chest
/// costs 8 or 70 gems and its chances are even among the three lowest rarities. Chips come at the rarity
/// drawn, so each card tells which rarity came.
class StoreChestsViewTest : public TimedFeaturesTest {
protected:
    // Writes everything the screens are built from before a test starts the game. A later Write
    // under the same name replaces the earlier one, which PlaceInStore relies on.
    StoreChestsViewTest() {
        // The warrior chest can draw nothing but normal chips, so a rare card from it can only be
        // the guaranteed one. The glory chest's guarantee, Epic, likewise lies outside the three
        // rarities it draws.
        Write("Parameters/StoreChestsParameters", R"(
WarriorChest:
  ChestName: Warrior Chest
  chestKeyType: WarriorChestKey
  Openx1Price: 5
  Openx10Price: 40
  minRarity: Rare
  rarityChipChances: {NormalChip: 1}
GloryChest:
  ChestName: Glory Chest
  chestKeyType: GloryChestKey
  Openx1Price: 8
  Openx10Price: 70
  minRarity: Epic
  rarityChipChances: {NormalChip: 1, GoodChip: 1, RareChip: 1})");

        Write("Button", "{Rect: {size: [200, 80]}, Image: {takesPointer: true}, ButtonUI: {}}");
        // PriceOf looks these three children up by name, so renaming Gem, Key or Amount here
        // breaks every price check.
        Write("Price", R"(
Rect: {size: [200, 40]}
OpenStoreChestButton: {openPriceText: Amount, hardCurrencyIcon: Gem, keyCurrencyIcon: Key}
children: [{name: Gem, Image: {}}, {name: Key, Image: {}}, {name: Amount, Label: {}}])");
        // The dot starts inactive, so a lit one shows that the alert was switched on by code and
        // not by the layout.
        Write("Open", R"(
use: Button
AlertDotUI: {alertPoint: Dot}
children: [{name: Price, use: Price}, {name: Dot, active: false}])");
        // Both chests share this row, with the warrior's key icon and video placement as its
        // defaults. Timer starts hidden and Notice starts with the text Authored, which lets a
        // test tell an untouched notice from a written one. Format fills in {0} and leaves the
        // layout's other braces as they are.
        Write("Row", Format(R"(
Rect: {size: [fill, 400]}
StoreChestContainerUI:
  chestKeyIcon: {0}
  titleText: Title
  noticeText: Notice
  timeToOpenChestPanel: Timer
  timeToOpenChestText: Timer/Time
  chestSprites: {chestBase: Sprites/Icons/Gem.svg, chestLid: Sprites/Icons/Coin.svg}
  infoButton: Info
  openx1Button: Open1
  openStoreX1ChestButton: Open1/Price
  openx1Alert: Open1
  openx10Button: Open10
  openStoreX10ChestButton: Open10/Price
  openx10Alert: Open10
  rewardedButton: Video
  rewardButtonAlert: Video
children:
  - {name: Title, Rect: {anchor: TopLeft, size: [400, 60]}, Label: {}}
  - {name: Notice, Rect: {anchor: Left, size: [600, 60]}, Label: {text: Authored}}
  - {name: Info, use: Button, Rect: {anchor: TopRight}}
  - name: Buttons
    Rect: {anchor: Bottom, size: [fill, 100]}
    HorizontalLayout: {spacing: 40}
    children:
      - name: Video
        Rect: {size: [200, 80]}
        Image: {takesPointer: true}
        RewardedButton: {placement: ad_rewarded_warrior_chest, loadingStateObject: Loading, readyStateObject: Ready}
        AlertDotUI: {alertPoint: Dot}
        children: [{name: Loading}, {name: Ready}, {name: Dot}]
      - {name: Timer, active: false, Rect: {size: [200, 80]}, children: [{name: Time, Label: {}}]}
      - {name: Open1, use: Open}
      - {name: Open10, use: Open})",
                            WarriorKeyIcon));
        // The glory row is the same Row with its key icon and the placement of its video
        // overridden; what is not named here stays as in the warrior's.
        Write("Panel", Format(R"(
Rect: {size: [fill, fit]}
VerticalLayout: {spacing: 40}
ArmoryChestsPanel: {warriorChestContainer: Warrior, gloryChestContainer: Glory}
children:
  - {name: Warrior, use: Row}
  - name: Glory
    use: Row
    StoreChestContainerUI: {chestKeyIcon: {0}}
    set: {Video: {RewardedButton: {placement: ad_rewarded_glory_chest}}})",
                              GloryKeyIcon));
        Write("Screens/LobbyScreenUI", R"(
use: Templates/UI/Screen
LobbyScreenUI: {pageButtons: [], settingsButton: Settings}
children:
  - {name: Settings, use: Button, Rect: {anchor: TopRight, size: 100}}
  - {name: Chests, use: Panel, Rect: {anchor: Top, margins: [0, 200, 0, 0]}})");

        // Waiting holds the chest 500 units up, and Fall brings it down to 0 at an even pace once
        // PlayAnimation is triggered. A height well above 0 therefore means that the chest has not
        // landed yet.
        Write("Animations/Drop", R"(
Controller:
  initialState: Waiting
  states:
    - {name: Waiting, motions: [{clip: Animations/Drop.Waiting}]}
    - {name: Drop, trigger: PlayAnimation, motions: [{clip: Animations/Drop.Fall}]}
Waiting: {length: 1, tracks: [{position: [[0, 0, 500, 0]]}]}
Fall: {length: 1, tracks: [{position: [[0, 0, 500, 0], [1, 0, 0, 0]], ease: Linear}]})");
        // Cards and Heading start inactive and wait for the chest to open. Base and Lid have no
        // sprites of their own, so the sprites found there later must have come from the row that
        // opened the popup.
        Write("Screens/StoreChestOpeningPopUpUI", R"(
use: Templates/UI/Popup
StoreChestOpeningPopUpUI:
  closeButtons: [Close]
  scrollRect: Cards/List
  RewardWindow: Cards
  chest: Chest
  chestBaseImage: Chest/Base
  chestLidImage: Chest/Lid
  headerPanel: Heading
  openx1Button: Again1
  openStoreX1ChestButton: Again1/Price
  openx10Button: Again10
  openStoreX10ChestButton: Again10/Price
set:
  Body:
    children:
      - name: Chest
        Rect: {size: [200, 200]}
        Animator: {controller: Animations/Drop.Controller}
        ChestAnimatedOpeningScript: {anim: ., animationTime: 0.6}
        children: [{name: Base, Image: {}}, {name: Lid, Image: {}}]
      - {name: Heading, active: false, Rect: {size: [fill, 60]}}
      - name: Cards
        active: false
        Rect: {size: [fill, 300]}
        children:
          - {name: List, use: Templates/UI/ScrollList, set: {Content: {GridLayout: {cellSize: 60, columns: 10}}}}
      - name: Buttons
        Rect: {size: [fill, 100]}
        HorizontalLayout: {spacing: 40}
        children: [{name: Again1, use: Open}, {name: Again10, use: Open}])");
        Write("Screens/StoreChestRarityChancesPopUpUI", R"(
use: Templates/UI/Popup
StoreChestRarityChancesPopUpUI: {closeButtons: [Close], normalPercentText: Normal, goodPercentText: Good,
                                 rarePercentText: Rare, epicPercentText: Epic, legendaryPercentText: Legendary}
set:
  Body:
    children: [{name: Normal, Label: {}}, {name: Good, Label: {}}, {name: Rare, Label: {}}, {name: Epic, Label: {}},
               {name: Legendary, Label: {}}])");

        // The backgrounds run from the lowest rarity to the highest, and the one left active marks
        // the card's rarity. CardRarities reads it back through these one-letter names.
        Write("ChipCell", R"(
Rect: {size: 60}
ChipRewardContentUI: {icon: Icon, backgrounds: [N, G, R, E, L]}
children: [{name: Icon, Image: {}}, {name: N}, {name: G}, {name: R}, {name: E}, {name: L}])");
        // Ties chip rewards to the cell above, so that the popup builds its cards from it.
        Write("Configs/RewardContents", "rewardsPairs: [{rewardType: Chip, rewardContentUI: ChipCell}]");

        // Notes such as "warrior 10" record which chest opened and how many at once. They tell the
        // moment of the opening apart from the moment of payment, which comes earlier.
        EventBus::WarriorChestOpened.Add(Forever, [](int count) { Note(Format("warrior {0}", count)); });
        EventBus::GloryChestOpened.Add(Forever, [](int count) { Note(Format("glory {0}", count)); });
    }

    /// Opens the lobby with these balances and chest records. The video pays at once, and the designer's list
    /// of first chips is used up, so that chips come at the rarities drawn.
    void OpenLobby(int gems, int warriorKeys, std::string_view chests = {}, int gloryKeys = 0) {
        // The chests argument is the inside of a JSON object: the outer braces around {3} stay, so
        // an empty argument gives an empty object and thus fresh records. Currencies 1, 4 and 5
        // are the gems, the warrior keys and the glory keys.
        Start(Format(
            R"({"isFirstLevelCompleted":true,"completedLevels":2,"isPremium":true,"chipsData":{"receivedChips":50},
                         "currenciesData":{"currencyDatas":[{"Currency":1,"Amount":{0}},{"Currency":4,"Amount":{1}},
                                                            {"Currency":5,"Amount":{2}}]},
                         "storeChestsSetUpAlready":true,"storeChestsData":{{3}}})",
            gems, warriorKeys, gloryKeys, chests));
        // The lobby may not exist yet when the game starts, so the condition checks the reference
        // before asking whether it is shown.
        RunUntil([] { return Lobby() && Lobby()->IsShown(); });
        host.Wait(0.1);
        // Taken after loading, so that tests can compare against what the save itself put in
        // stock.
        startingChips = Chips();
    }

    /// Puts the panel at the top of a store page whose gem packs lie far below it.
    void PlaceInStore() {
        // Must run before OpenLobby, because it swaps the lobby layout that the game is about to
        // load. The panel keeps the names Warrior and Glory, so Row finds them here as well.
        Write("Tab", R"(
use: Button
ModeButton: {button: ., activeState: On, inactiveState: Off}
children: [{name: On}, {name: Off}])");
        // Gems is 4000 units tall and comes after the chests, which leaves the list plenty of room
        // to scroll when it is sent there.
        Write("Screens/LobbyScreenUI", R"(
use: Templates/UI/Screen
LobbyScreenUI: {pageButtons: [], settingsButton: Settings}
children:
  - {name: Settings, use: Button, Rect: {anchor: TopRight, size: 100}}
  - name: Store
    StorePage: {pageType: Store, scrollRect: List, HardIaps: Gems, SoftIaps: Gems, subpages: [List, Special],
                arsenalShopButton: Arsenal, specialPackButton: Special, openWarriorChestButton: Warrior/Open1}
    children:
      - {name: Arsenal, use: Tab, Rect: {anchor: TopLeft}}
      - {name: Special, use: Tab, Rect: {anchor: TopRight}, position: [-120, 0]}
      - name: List
        use: Templates/UI/ScrollList
        Rect: {margins: [0, 200, 0, 0]}
        set:
          Content:
            VerticalLayout: {}
            children: [{name: Chests, use: Panel}, {name: Gems, Rect: {size: [fill, 4000]}}])");
    }

    static UIController& Screens() { return *Global::UIController(); }
    static Ref<LobbyScreenUI> Lobby() { return Screens().GetScreen<LobbyScreenUI>(); }
    // Dereferences the lobby, so it may be called only once OpenLobby has returned.
    static SceneObject& Row(std::string_view chest) { return Named(Lobby()->Object(), chest); }
    static StoreChestsData& Records() { return Global::SavesManager().StoreChestsData(); }

    static std::string TextOf(SceneObject& root, std::string_view path) {
        return Named(root, path).Find<Label>()->Text();
    }

    /// What a price holder shows: its amount, and "gem" or the key's sprite.
    static std::string PriceOf(SceneObject& button) {
        // Exactly one of the two icons must be active; both or neither fails the check. With 5
        // gems as the price the result is "5 gem", with one key it is "1 " followed by the path of
        // the key's sprite.
        SceneObject& gem = Named(button, "Price/Gem");
        SceneObject& key = Named(button, "Price/Key");
        EXPECT_NE(gem.IsActiveSelf(), key.IsActiveSelf()) << "one icon at a time";
        const std::string icon =
            gem.IsActiveSelf() ? "gem" : std::string(key.Find<Image>()->GetSprite()->Path());
        return Format("{0} {1}", TextOf(button, "Price/Amount"), icon);
    }

    // Reads the dot's own flag, so the answer holds even while the button around it is hidden.
    static bool IsDotLit(SceneObject& button) { return Named(button, "Dot").IsActiveSelf(); }

    /// The rarities of the popup's cards, in order, one letter each.
    static std::string CardRarities(const Ref<StoreChestOpeningPopUpUI>& popup) {
        std::string rarities;
        // A card adds one letter for each active background, so a card with none or with two
        // changes the length of the string and fails a comparison too.
        for (const Ref<RewardContentUI>& card : popup->Cards()) {
            for (const char rarity : std::string_view("NGREL")) {
                if (Named(card->Object(), std::string(1, rarity)).IsActiveSelf()) rarities += rarity;
            }
        }
        return rarities;
    }

    static int Chips() {
        return static_cast<int>(Global::SavesManager().ChipsData().GetInStockChips().size());
    }

    int startingChips = 0;
};

// One opening takes 1 key and ten take 10. With 3 keys the warrior row therefore mixes the two
// currencies, while the glory row, with 10, shows keys on both buttons.
TEST_F(StoreChestsViewTest, PricesAreInKeysWhereThePlayerHoldsEnoughElseInGemsAndTheDotsShowTheKeys) {
    // The warrior row with 3 keys, the glory row with 10, and 6 gems, which cover one opening.
    OpenLobby(6, 3, {}, 10);
    SceneObject& warrior = Row("Warrior");
    EXPECT_EQ(TextOf(warrior, "Title"), "Warrior Chest");
    EXPECT_EQ(PriceOf(Named(warrior, "Open1")), Format("1 {0}", WarriorKeyIcon));
    EXPECT_TRUE(IsDotLit(Named(warrior, "Open1")));
    EXPECT_EQ(PriceOf(Named(warrior, "Open10")), "40 gem");
    EXPECT_FALSE(IsDotLit(Named(warrior, "Open10")));
    // 6 gems are less than 40, so the amount is red, yet the button stays enabled: a tap on it is
    // how a player learns that gems are missing.
    EXPECT_EQ(Named(warrior, "Open10/Price/Amount").Find<Label>()->GetColor(), (Color{1, 0, 0, 1}))
        << "short of gems";
    EXPECT_TRUE(Named(warrior, "Open10").Find<ButtonUI>()->Interactable())
        << "a row's buttons always take taps";

    SceneObject& glory = Row("Glory");
    EXPECT_EQ(PriceOf(Named(glory, "Open1")), Format("1 {0}", GloryKeyIcon));
    EXPECT_EQ(PriceOf(Named(glory, "Open10")), Format("10 {0}", GloryKeyIcon));
    EXPECT_TRUE(IsDotLit(Named(glory, "Open1")) && IsDotLit(Named(glory, "Open10")));

    // Without keys the warrior's x1 price is in gems, and turns red once the gems fall short of it.
    ASSERT_TRUE(Spend(ECurrencyType::WarriorChestKey, 3));
    // The open row follows the balance without being shown again. 6 gems cover 5 and the text is
    // white; after 2 are spent, 4 do not and it turns red.
    EXPECT_EQ(PriceOf(Named(warrior, "Open1")), "5 gem");
    EXPECT_FALSE(IsDotLit(Named(warrior, "Open1")));
    EXPECT_EQ(Named(warrior, "Open1/Price/Amount").Find<Label>()->GetColor(), (Color{1, 1, 1, 1}));
    ASSERT_TRUE(Spend(ECurrencyType::Hard, 2));
    EXPECT_EQ(Named(warrior, "Open1/Price/Amount").Find<Label>()->GetColor(), (Color{1, 0, 0, 1}));
}

struct NoticeCase {
    int left;
    std::string_view shown;
};

// GoogleTest finds this by its name and signature and uses it to print the parameter when a case
// fails.
void PrintTo(const NoticeCase& notice, std::ostream* stream) {
    *stream << notice.left << " left";
}

class StoreChestsNoticeTest : public StoreChestsViewTest, public testing::WithParamInterface<NoticeCase> {};

TEST_P(StoreChestsNoticeTest, TellsHowFarTheGuaranteedChipIs) {
    // The counter goes into the save, so the notice is checked as it looks on a freshly loaded
    // lobby, without any opening.
    OpenLobby(0, 0, Format(R"("WarriorChest":{"timesTillHighRarityChipLeft":{0}})", GetParam().left));
    EXPECT_EQ(TextOf(Row("Warrior"), "Notice"), GetParam().shown);
}

// Above zero the notice counts down, at zero it promises the chip for the next chest, and a
// negative counter leaves the layout's own text in place.
INSTANTIATE_TEST_SUITE_P(Counters, StoreChestsNoticeTest,
                         testing::Values(NoticeCase{7, "7 More to guarantee Rare or higher Chip"},
                                         NoticeCase{0, "Next chest will guarantee Rare or higher Chip"},
                                         NoticeCase{-2, "Authored"}));

// The counter starts at 1: the first chest takes it to 0, the second gives the rare chip and sets
// it back to 10, and the other eight bring it down to 2. Hence the letters NR followed by eight N,
// and a notice of 2 more.
TEST_F(StoreChestsViewTest, TenKeysOpenTenChestsWhoseChipsAllShowAfterTheDropAndCountTowardsTheGuarantee) {
    OpenLobby(0, 10, R"("WarriorChest":{"timesTillHighRarityChipLeft":1})");
    host.Tap(Named(Row("Warrior"), "Open10"));
    host.Wait(0.1);

    // Keys, chips, counter and save are all settled a tenth of a second after the tap, long before
    // the cards appear, so the outcome does not hang on the animation.
    EXPECT_EQ(GetAmount(ECurrencyType::WarriorChestKey), 0);
    EXPECT_EQ(Chips(), startingChips + 10) << "equal chips are granted one by one";
    EXPECT_EQ(Records().WarriorChest.timesTillHighRarityChipLeft, 2);
    EXPECT_THAT(Stored(), HasSubstr(R"("timesTillHighRarityChipLeft":2)"));
    EXPECT_EQ(TextOf(Row("Warrior"), "Notice"), "2 More to guarantee Rare or higher Chip");
    EXPECT_EQ(PriceOf(Named(Row("Warrior"), "Open1")), "5 gem");

    const Ref<StoreChestOpeningPopUpUI> popup = Screens().GetScreen<StoreChestOpeningPopUpUI>();
    ASSERT_TRUE(popup);
    EXPECT_EQ(CardRarities(popup), "NRNNNNNNNN") << "the second chip is the guaranteed one";
    EXPECT_EQ(Named(popup->Object(), "Base").Find<Image>()->GetSprite()->Path(), "Sprites/Icons/Gem.svg");
    EXPECT_EQ(Named(popup->Object(), "Lid").Find<Image>()->GetSprite()->Path(), "Sprites/Icons/Coin.svg");
    EXPECT_EQ(PriceOf(Named(popup->Object(), "Again1")), "5 gem");
    // Unlike the buttons of a row, those of the popup are disabled when their price cannot be
    // paid.
    EXPECT_FALSE(Named(popup->Object(), "Again1").Find<ButtonUI>()->Interactable()) << "no gems";
    EXPECT_FALSE(Named(popup->Object(), "Cards").IsActive());
    EXPECT_THAT(TakeNotes(), IsEmpty()) << "the chest drops once the popup is in";

    // The popup is in after a quarter of a second; the chest then drops for 0.6 s before the cards show.
    host.Wait(0.4);
    EXPECT_THAT(TakeNotes(), ElementsAre("warrior 10"));
    // About half a second has passed since the tap and a quarter of it went to the popup, so the
    // chest has been falling for roughly 0.25 s of its 0.6 s.
    EXPECT_GT(Named(popup->Object(), "Chest").GetTransform().LocalPosition().y, 100) << "dropping";
    EXPECT_FALSE(Named(popup->Object(), "Cards").IsActive());
    EXPECT_FALSE(Named(popup->Object(), "Heading").IsActive());
    // This makes about 1 s since the tap, past the 0.85 s that the popup and the drop take
    // together.
    host.Wait(0.5);
    EXPECT_TRUE(Named(popup->Object(), "Cards").IsActive());
    EXPECT_TRUE(Named(popup->Object(), "Heading").IsActive());
}

TEST_F(StoreChestsViewTest, WithoutKeysGemsPayAndWhenTheyAreShortNothingIsDrawn) {
    OpenLobby(9, 0, R"("GloryChest":{"timesTillHighRarityChipLeft":4})");
    // Ten openings cost 70 gems and the player has 9. The refusal must leave gems, chips and
    // counter alone and open no popup.
    host.Tap(Named(Row("Glory"), "Open10"));
    host.Wait(0.5);
    EXPECT_THAT(TakeLog("Not Enough Hard Currency"), testing::SizeIs(1));
    EXPECT_FALSE(Screens().GetScreen<StoreChestOpeningPopUpUI>());
    EXPECT_EQ(GetAmount(ECurrencyType::Hard), 9);
    EXPECT_EQ(Chips(), startingChips);
    EXPECT_EQ(Records().GloryChest.timesTillHighRarityChipLeft, 4);

    // One opening costs 8, so 1 gem is left and the counter goes from 4 to 3. Just the number of
    // cards is checked, as this chest's rarity is random.
    host.Tap(Named(Row("Glory"), "Open1"));
    host.Wait(0.5);
    EXPECT_EQ(GetAmount(ECurrencyType::Hard), 1);
    EXPECT_EQ(Chips(), startingChips + 1);
    EXPECT_EQ(Records().GloryChest.timesTillHighRarityChipLeft, 3);
    EXPECT_EQ(TextOf(Row("Glory"), "Notice"), "3 More to guarantee Epic or higher Chip");
    const Ref<StoreChestOpeningPopUpUI> popup = Screens().GetScreen<StoreChestOpeningPopUpUI>();
    ASSERT_TRUE(popup);
    EXPECT_EQ(popup->Cards().size(), 1);
    EXPECT_THAT(TakeNotes(), ElementsAre("glory 1"));
}

TEST_F(StoreChestsViewTest, ARowShortOfGemsScrollsItsStoreToTheGemPacks) {
    // Comes before OpenLobby so that the game loads the store layout.
    PlaceInStore();
    OpenLobby(4, 0);
    const ScrollView& list = *Named(Lobby()->Object(), "Store/List").Find<ScrollView>();
    // A normalized position of 1 is the top of the list and 0 its bottom, so the scroll to the gem
    // packs shows as a drop below 0.5.
    ASSERT_FLOAT_EQ(list.NormalizedPosition().y, 1) << "at the top";
    host.Tap(Named(Row("Warrior"), "Open1"));
    host.Wait(1);
    EXPECT_THAT(TakeLog("Not Enough Hard Currency"), testing::SizeIs(1));
    EXPECT_LT(list.NormalizedPosition().y, 0.5f);
    EXPECT_FALSE(Screens().GetScreen<StoreChestOpeningPopUpUI>());
    EXPECT_EQ(Chips(), startingChips);
}

TEST_F(StoreChestsViewTest, ThePopupOpensTheSameChestAgainAndShowsOnlyTheLatestChips) {
    OpenLobby(45, 2, R"("WarriorChest":{"timesTillHighRarityChipLeft":10})");
    host.Tap(Named(Row("Warrior"), "Open1"));
    // Long enough for the popup to come in and the chest to drop, so the first opening is over
    // before the popup's buttons are tried.
    host.Wait(1.5);
    const Ref<StoreChestOpeningPopUpUI> popup = Screens().GetScreen<StoreChestOpeningPopUpUI>();
    ASSERT_TRUE(popup && popup->IsShown());
    ASSERT_THAT(TakeNotes(), ElementsAre("warrior 1"));
    SceneObject& again1 = Named(popup->Object(), "Again1");
    SceneObject& again10 = Named(popup->Object(), "Again10");
    EXPECT_EQ(PriceOf(again1), Format("1 {0}", WarriorKeyIcon));
    EXPECT_TRUE(again10.Find<ButtonUI>()->Interactable()) << "45 gems cover 40";

    // The last key: the row's notice follows, the cards are replaced and hide until the chest is open again.
    host.Tap(again1);
    host.Wait(0.1);
    EXPECT_EQ(GetAmount(ECurrencyType::WarriorChestKey), 0);
    EXPECT_EQ(popup->Cards().size(), 1);
    // Inactive cells are counted as well, so the earlier card must be gone from the popup and not
    // merely hidden.
    EXPECT_EQ(popup->Object().FindAllInChildren<ChipRewardContentUI>(Search::IncludeInactive).size(), 1);
    // Two openings have taken the counter from 10 to 8, one from the row and one from the popup.
    EXPECT_EQ(TextOf(Row("Warrior"), "Notice"), "8 More to guarantee Rare or higher Chip");
    // The popup is already in, so this opening is announced at once instead of after its entrance.
    EXPECT_THAT(TakeNotes(), ElementsAre("warrior 1"));
    EXPECT_FALSE(Named(popup->Object(), "Cards").IsActive());
    EXPECT_EQ(PriceOf(again1), "5 gem");
    host.Wait(0.7);
    EXPECT_TRUE(Named(popup->Object(), "Cards").IsActive());

    // Ten for gems, after which the gems left cover neither price.
    host.Tap(again10);
    host.Wait(1);
    // 45 gems less the 40 for ten openings leave 5, which exactly equals the price of one: a
    // balance equal to the price is enough.
    EXPECT_EQ(GetAmount(ECurrencyType::Hard), 5);
    EXPECT_EQ(popup->Cards().size(), 10);
    EXPECT_THAT(TakeNotes(), ElementsAre("warrior 10"));
    EXPECT_TRUE(again1.Find<ButtonUI>()->Interactable()) << "5 gems cover 5";
    EXPECT_FALSE(again10.Find<ButtonUI>()->Interactable());

    // A button that cannot pay does nothing, and the popup does not send the player to the gem packs.
    again10.Find<ButtonUI>()->Clicked.Raise();
    host.Wait(0.1);
    EXPECT_EQ(popup->Cards().size(), 10);
    EXPECT_EQ(GetAmount(ECurrencyType::Hard), 5);
    EXPECT_THAT(TakeLog("Not Enough Hard Currency"), IsEmpty());
}

TEST_F(StoreChestsViewTest, TheFreeOpeningComesBackADayLaterAndTheCountdownLeavesOutWholeDays) {
    OpenLobby(0, 0);
    SceneObject& warrior = Row("Warrior");
    SceneObject& video = Named(warrior, "Video");
    ASSERT_TRUE(video.IsActive() && IsDotLit(video));
    EXPECT_FALSE(Named(warrior, "Timer").IsActive());

    // Just after the turn of a second, so that the opening and the first look fall within it.
    host.MoveClock(static_cast<double>(1000 - TimeManager::CurrentMilliseconds() % 1000) / 1000 + 0.02);
    host.Tap(video);
    host.Wait(0.1);
    EXPECT_EQ(Records().WarriorChest.LastRewardedChestTime, TimeManager::CurrentTime());
    EXPECT_THAT(Stored(), HasSubstr(Format(R"("LastRewardedChestTime":{0})", TimeManager::CurrentTime())));
    EXPECT_TRUE(Records().GloryChest.IsRewardOpenEnabled()) << "each chest has its own";
    // The player has neither gems nor keys, so this chip can only have come from the free opening.
    EXPECT_EQ(Chips(), startingChips + 1);
    EXPECT_TRUE(Screens().GetScreen<StoreChestOpeningPopUpUI>());
    EXPECT_FALSE(video.IsActive());
    EXPECT_TRUE(Named(warrior, "Timer").IsActive());
    // The timer shows hours, minutes and seconds without days, so exactly 24 hours left reads as
    // zero. One second later it reads 23:59:59.
    EXPECT_EQ(TextOf(warrior, "Timer/Time"), "00:00:00") << "a full day";
    EXPECT_FALSE(IsDotLit(video));

    Pass(1);
    EXPECT_EQ(TextOf(warrior, "Timer/Time"), "23:59:59");
    // Day - 11 seconds have now passed in all, so about 11 are left. The pattern accepts 0 to 19
    // to allow for the time the frames take.
    Pass(Day - 12);
    EXPECT_THAT(TextOf(warrior, "Timer/Time"), testing::MatchesRegex("00:00:[01][0-9]"));
    EXPECT_FALSE(video.IsActive());
    // The total is now a day and a second, just past the wait.
    Pass(12);
    EXPECT_TRUE(video.IsActive() && IsDotLit(video));
    EXPECT_FALSE(Named(warrior, "Timer").IsActive());
}

TEST_F(StoreChestsViewTest, TheInfoButtonShowsTheChancesOfItsChest) {
    OpenLobby(0, 0);
    host.Tap(Named(Row("Glory"), "Info"));
    host.Wait(0.5);
    const Ref<StoreChestRarityChancesPopUpUI> popup = Screens().GetScreen<StoreChestRarityChancesPopUpUI>();
    ASSERT_TRUE(popup);
    std::vector<std::string> shown;
    for (const std::string_view rarity : {"Normal", "Good", "Rare", "Epic", "Legendary"})
        shown.push_back(TextOf(popup->Object(), rarity));
    // Three equal weights give a third each, shown to two decimals, and rarities without a weight
    // show 0%. The guaranteed Epic chip does not enter into these figures.
    EXPECT_THAT(shown, ElementsAre("33.33%", "33.33%", "33.33%", "0%", "0%"));
}

}  // namespace

}  // namespace Tests
