/*
 * Builds the small game that the chest tests run in. The constructor writes the chest parameters,
 * layouts, animation and reward table as assets and records chest openings as notes; OpenLobby
 * then starts the game from a save made of its arguments. Layouts refer to one another by name, so
 * the rows and the popup share the same button and price pieces, and PriceOf can read both. Assets
 * must be written before the start, which is why PlaceInStore goes ahead of OpenLobby.
 */
#include "Tests/Game/UI/StoreChestsViewTest.h"

namespace Tests {

StoreChestsViewTest::StoreChestsViewTest() {
    // The tests rely on these numbers. The warrior chest has a weight for normal chips only, so a
    // rare card from it can only come from the guarantee, which makes the order of rarities
    // predictable.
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

    // The image takes the pointer so that taps sent by the host can land on the button.
    Write("Button", "{Rect: {size: [200, 80]}, Image: {takesPointer: true}, ButtonUI: {}}");
    // Holds both currency icons, of which the script is expected to show one. PriceOf checks that.
    Write("Price", R"(
Rect: {size: [200, 40]}
OpenStoreChestButton: {openPriceText: Amount, hardCurrencyIcon: Gem, keyCurrencyIcon: Key}
children: [{name: Gem, Image: {}}, {name: Key, Image: {}}, {name: Amount, Label: {}}])");
    // Used by the rows and by the popup's two buttons. The dot starts inactive, so a lit one was
    // switched on by the code under test.
    Write("Open", R"(
use: Button
AlertDotUI: {alertPoint: Dot}
children: [{name: Price, use: Price}, {name: Dot, active: false}])");
    // Written as the warrior row: its key icon and ad placement are the warrior's, and Panel
    // overrides them for glory. The Timer starts inactive and the Notice starts with a text of its
    // own, so a test can tell whether the script touched them.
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
    // Both rows come from the same layout. Glory replaces only the key icon and, through set, the
    // placement of its nested video button.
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
    // The plain lobby, with the chests directly on the screen and no list to scroll. PlaceInStore
    // writes another layout under the same name.
    Write("Screens/LobbyScreenUI", R"(
use: Templates/UI/Screen
LobbyScreenUI: {pageButtons: [], settingsButton: Settings}
children:
  - {name: Settings, use: Button, Rect: {anchor: TopRight, size: 100}}
  - {name: Chests, use: Panel, Rect: {anchor: Top, margins: [0, 200, 0, 0]}})");

    // The chest waits at y = 500 until the PlayAnimation trigger, then falls evenly to 0 in 1 s,
    // so its height tells how long it has been falling: 375 after a quarter of a second.
    Write("Animations/Drop", R"(
Controller:
  initialState: Waiting
  states:
    - {name: Waiting, motions: [{clip: Animations/Drop.Waiting}]}
    - {name: Drop, trigger: PlayAnimation, motions: [{clip: Animations/Drop.Fall}]}
Waiting: {length: 1, tracks: [{position: [[0, 0, 500, 0]]}]}
Fall: {length: 1, tracks: [{position: [[0, 0, 500, 0], [1, 0, 0, 0]], ease: Linear}]})");
    // The animationTime of 0.6 is shorter than the 1 s fall, and it decides when the cards show.
    // The tests' waits are built on it, so change them together. Heading and Cards start inactive
    // because they must appear only after the drop.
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
    // The labels carry the names of the rarities, which the chances test uses to look them up.
    Write("Screens/StoreChestRarityChancesPopUpUI", R"(
use: Templates/UI/Popup
StoreChestRarityChancesPopUpUI: {closeButtons: [Close], normalPercentText: Normal, goodPercentText: Good,
                                 rarePercentText: Rare, epicPercentText: Epic, legendaryPercentText: Legendary}
set:
  Body:
    children: [{name: Normal, Label: {}}, {name: Good, Label: {}}, {name: Rare, Label: {}}, {name: Epic, Label: {}},
               {name: Legendary, Label: {}}])");

    // One child for each rarity serves as the background. CardRarities reads a card's rarity from
    // the one that is active, so its letters must match these names.
    Write("ChipCell", R"(
Rect: {size: 60}
ChipRewardContentUI: {icon: Icon, backgrounds: [N, G, R, E, L]}
children: [{name: Icon, Image: {}}, {name: N}, {name: G}, {name: R}, {name: E}, {name: L}])");
    Write("Configs/RewardContents", "rewardsPairs: [{rewardType: Chip, rewardContentUI: ChipCell}]");

    // A note holds the chest and the count, so a test can check which chest was opened, how many
    // times at once and, by when the note appears, the start of the drop.
    EventBus::WarriorChestOpened.Add(Forever, [](int count) { Note(Format("warrior {0}", count)); });
    EventBus::GloryChestOpened.Add(Forever, [](int count) { Note(Format("glory {0}", count)); });
}

// The chests argument is the inside of a JSON object, without its outer braces, so an empty one
// gives {} and neither chest has a saved record. Format fills the numbered fields and leaves the
// other braces as they are.
void StoreChestsViewTest::OpenLobby(int gems, int warriorKeys, std::string_view chests, int gloryKeys) {
    Start(Format(
        R"({"isFirstLevelCompleted":true,"completedLevels":2,"isPremium":true,"chipsData":{"receivedChips":50},
                         "currenciesData":{"currencyDatas":[{"Currency":1,"Amount":{0}},{"Currency":4,"Amount":{1}},
                                                            {"Currency":5,"Amount":{2}}]},
                         "storeChestsSetUpAlready":true,"storeChestsData":{{3}}})",
        gems, warriorKeys, gloryKeys, chests));
    // The lobby has to be shown before rows can be tapped. The chip count is taken last, so
    // whatever the start itself grants is not counted as coming from a chest.
    RunUntil([] { return Lobby() && Lobby()->IsShown(); });
    host.Wait(0.1);
    startingChips = Chips();
}

// Swaps the plain lobby for one whose chests sit in a scrolling store page. Call it before
// OpenLobby, which loads the layout.
void StoreChestsViewTest::PlaceInStore() {
    Write("Tab", R"(
use: Button
ModeButton: {button: ., activeState: On, inactiveState: Off}
children: [{name: On}, {name: Off}])");
    // The chests come first in the list and the gem packs below them are 4000 high, so the list
    // starts at the chests and has a long way to scroll. HardIaps names the block that a row short
    // of gems scrolls to.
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

// Gives the amount and the icon, such as "5 gem", or "1 " and the path of the key's sprite. Using
// the path shows the wrong chest's key as a mismatch. The icons' own active flags are read, so a
// hidden parent does not change the result.
std::string StoreChestsViewTest::PriceOf(SceneObject& button) {
    SceneObject& gem = Named(button, "Price/Gem");
    SceneObject& key = Named(button, "Price/Key");
    EXPECT_NE(gem.IsActiveSelf(), key.IsActiveSelf()) << "one icon at a time";
    const std::string icon = gem.IsActiveSelf() ? "gem" : std::string(key.Find<Image>()->GetSprite()->Path());
    return Format("{0} {1}", TextOf(button, "Price/Amount"), icon);
}

// Gives one letter per card in the order of the popup's cards, such as "NR" for a normal and then
// a rare one. It reads each background's own flag because the tests call it while the cards'
// container is still hidden. A card with two backgrounds on would add two letters and so fail the
// comparison.
std::string StoreChestsViewTest::CardRarities(const Ref<StoreChestOpeningPopUpUI>& popup) {
    std::string rarities;
    for (const Ref<RewardContentUI>& card : popup->Cards()) {
        for (const char rarity : std::string_view("NGREL")) {
            if (Named(card->Object(), std::string(1, rarity)).IsActiveSelf()) rarities += rarity;
        }
    }
    return rarities;
}

}  // namespace Tests
