/*
 * Builds single lobby widgets from short markup strings, drives the game's currencies, inventory
 * and turrets, and reads the result back from labels, sliders and active flags. The game must be
 * running before a widget is created, so the fixture starts it in its constructor, while the
 * profile tests first write their parameters and then start it themselves. Widgets are reached by
 * child name through Named, which ties the names in the markup to those in the checks.
 */
#include "Engine/UI/Slider.h"
#include "GameAssets/Scripts/Alerts/AlertDotUI.h"
#include "GameAssets/Scripts/Common/IntegerFormatter.h"
#include "GameAssets/Scripts/Economy/ECurrencyType.h"
#include "GameAssets/Scripts/Inventory/InventoryManager.h"
#include "GameAssets/Scripts/Saves/SavesManager.h"
#include "GameAssets/Scripts/Turrets/TurretsManager.h"
#include "GameAssets/Scripts/UI/AlertIndicatorBase.h"
#include "GameAssets/Scripts/UI/Screens/LobbyScreenUI.h"
#include "Tests/Support/ProgressionTest.h"

namespace Tests {

namespace {

/// A dot whose condition the test sets, and raises an event for.
struct TestAlertIndicator final : AlertIndicatorBase {
    // Static, so the test can set it without holding the component. It outlives a test, and the
    // test that uses it leaves it false again.
    static inline bool condition = false;
    static inline Event<> changed;

    // The indicator itself is the key under which the handler is added, and RemoveListeners takes
    // it off by the same key.
    void AddListeners() override {
        changed.Add(this, [this] { UpdateState(); });
    }
    void RemoveListeners() override { changed.Remove(this); }
    bool CheckConditions() override { return condition; }
};

// Not read anywhere: constructing it is what lets markup name TestAlertIndicator as a component.
const ComponentRegistration<TestAlertIndicator> registration;

/// The lobby's small widgets, made on their own, with the game started on the progression's small banks.
class LobbyWidgetTest : public ProgressionTest {
protected:
    LobbyWidgetTest() { Start(R"({"isFirstLevelCompleted":true})"); }

    // The currency name goes in at {0}; the other braces belong to the markup and must come
    // through Format unchanged.
    Ref<SceneObject> Counter(std::string_view currency) {
        return CreateFrom(Format(R"(
CurrencyIndicator: {currencyType: {0}, icon: Icon, currencyText: Amount}
children: [{name: Icon, Image: {}}, {name: Amount, Label: {}}])",
                                 currency));
    }

    static std::string Amount(const Ref<SceneObject>& counter) {
        return Named(counter, "Amount").Find<Label>()->Text();
    }
};

TEST_F(LobbyWidgetTest, ACounterCountsInRealTimeToTheNewAmountOfItsOwnCurrencyOnly) {
    // Emptying the balance first makes the total exactly 900, whatever the game started with.
    Spend(ECurrencyType::Soft, GetAmount(ECurrencyType::Soft));
    Add(ECurrencyType::Soft, 900);
    const Ref<SceneObject> coins = Counter("Soft");
    const Ref<SceneObject> gems = Counter("Hard");
    host.RunFrames();
    EXPECT_EQ(Amount(coins), "900");
    const std::string gemsBefore = Amount(gems);

    // With scaled time stopped, a count that still moves must be running on real time.
    Time::SetScale(0);
    Add(ECurrencyType::Soft, 600);
    std::vector<std::string> shown;
    for (int frame = 0; frame < 20; ++frame) {
        host.RunFrames();
        // Keeps a text only when it differs from the last one, so frames without a change add
        // nothing.
        if (shown.empty() || shown.back() != Amount(coins)) shown.push_back(Amount(coins));
    }
    // Every whole amount from 900 to 1500, in the counter's own format, is an acceptable text on
    // the way.
    std::vector<std::string> between;
    for (int amount = 900; amount <= 1500; ++amount) between.push_back(FormatToShort(amount));
    // A jump straight from 900 to 1500 would leave at most two entries, so a third proves a
    // gradual count.
    EXPECT_GT(shown.size(), 2u);
    EXPECT_THAT(shown, testing::Each(testing::AnyOfArray(between)));
    EXPECT_EQ(shown.back(), FormatToShort(1500));
    EXPECT_EQ(Amount(gems), gemsBefore);
}

TEST_F(LobbyWidgetTest, ADotDisabledWhileItsConditionChangedShowsTheStateOnReturn) {
    const Ref<SceneObject> dot = CreateFrom("{CanvasGroup: {}, TestAlertIndicator: {canvasGroup: .}}");
    const Ref<CanvasGroup> group = dot->Find<CanvasGroup>();
    EXPECT_EQ(group->Alpha(), 0);
    TestAlertIndicator::condition = true;
    TestAlertIndicator::changed.Raise();
    EXPECT_EQ(group->Alpha(), 1);

    dot->SetActive(false);
    TestAlertIndicator::condition = false;
    TestAlertIndicator::changed.Raise();
    // The change made while the dot is inactive does not reach it, so the old alpha of 1 remains.
    EXPECT_EQ(group->Alpha(), 1);
    dot->SetActive(true);
    // No event is raised here: becoming active is enough to make the dot evaluate its condition
    // again.
    EXPECT_EQ(group->Alpha(), 0);
}

TEST_F(LobbyWidgetTest, AnOwnedDotWithoutItsObjectIgnoresTheOwner) {
    // With no alertPoint given, Show has nothing to switch and must simply return; getting past
    // the call is the check.
    const Ref<SceneObject> bare = CreateFrom("{AlertDotUI: {}}");
    bare->Find<AlertDotUI>()->Show(true);
    const Ref<SceneObject> dotted = CreateFrom("{AlertDotUI: {alertPoint: Dot}, children: [{name: Dot}]}");
    dotted->Find<AlertDotUI>()->Show(false);
    EXPECT_FALSE(Named(dotted, "Dot").IsActiveSelf());
    dotted->Find<AlertDotUI>()->Show(true);
    EXPECT_TRUE(Named(dotted, "Dot").IsActiveSelf());
}

TEST_F(LobbyWidgetTest, TheTurretsTabIsMarkedWhileAKindCanBeUpgraded) {
    Spend(ECurrencyType::Soft, GetAmount(ECurrencyType::Soft));
    // The signal passes through two levels: the tab button addresses Dot, whose AlertDotUI
    // switches Point, the object that is checked.
    const Ref<SceneObject> tab = CreateFrom(R"(
TurretTabButton: {alertPoint: Dot}
children: [{name: Dot, AlertDotUI: {alertPoint: Point}, children: [{name: Point}]}])");
    host.RunFrames();
    SceneObject& point = Named(tab, "Point");
    EXPECT_FALSE(point.IsActiveSelf());

    // Coins without blueprints are not enough. The two blueprints then light the point at once,
    // with no frame run in between.
    Add(ECurrencyType::Soft, 100);
    EXPECT_FALSE(point.IsActiveSelf());
    Save().TurretsBlueprintsData().Add(Gun, 2);
    EXPECT_TRUE(point.IsActiveSelf());
    // The upgrade uses up what made another one possible, so the mark goes out.
    Global::TurretsManager().UpgradeTurret(*Global::TurretsManager().GetTurretItem(Turret(Gun)));
    EXPECT_FALSE(point.IsActiveSelf());
}

TEST_F(LobbyWidgetTest, TheInventoryTabIsMarkedWhileGearWaitsToBeWornOrUpgraded) {
    Spend(ECurrencyType::Soft, GetAmount(ECurrencyType::Soft));
    const Ref<SceneObject> tab = CreateFrom(R"(
InventoryTabButton: {alertPoint: Dot}
children: [{name: Dot, AlertDotUI: {alertPoint: Point}, children: [{name: Point}]}])");
    host.RunFrames();
    SceneObject& point = Named(tab, "Point");
    EXPECT_FALSE(point.IsActiveSelf());

    InventoryManager& inventory = Global::InventoryManager();
    inventory.Receive(Rifle, InventoryItem::RarityType::Good);
    inventory.Receive(Vest, InventoryItem::RarityType::Normal);
    EXPECT_TRUE(point.IsActiveSelf());
    // With both received items worn, nothing waits in stock, and there are no coins yet for an
    // upgrade.
    for (const std::shared_ptr<InventoryItem>& item : inventory.GetInStockItems()) inventory.EquipItem(*item);
    EXPECT_FALSE(point.IsActiveSelf());
    Add(ECurrencyType::Soft, 10000);
    EXPECT_FALSE(point.IsActiveSelf());
    // The point is read after one more coin has arrived, so this does not show whether blueprints
    // alone would light it.
    inventory.AddBlueprints(InventoryItemBlueprint::Gun_Blueprint, 5);
    Add(ECurrencyType::Soft, 1);
    EXPECT_TRUE(point.IsActiveSelf());
}

struct ProfileCase {
    const char* name;
    const char* profile;
    // Expected slider value, from 0 to 1.
    float bar;
    const char* text;
};

// GoogleTest finds this overload by argument lookup and prints the case's name in place of its raw
// bytes.
void PrintTo(const ProfileCase& profile, std::ostream* out) {
    *out << profile.name;
}

class ProfilePanelTest : public GameTest, public testing::WithParamInterface<ProfileCase> {};

TEST_P(ProfilePanelTest, TheProfileShowsItsLevelAndTheShareOfTheNext) {
    // Must be written before Start, so that the game starts with these thresholds.
    Write("Parameters/ProfileParameters", "levels: [0, 100, 200]");
    Start(Format(R"({"isFirstLevelCompleted":true,"playerProfileData":{0}})", GetParam().profile));
    const Ref<SceneObject> panel = CreateFrom(R"(
ProfilePanelUI: {experienceBar: Bar, levelText: Level}
children: [{name: Bar, Slider: {fill: Fill}, children: [{name: Fill, Rect: {}}]}, {name: Level, Label: {}}])");
    EXPECT_FLOAT_EQ(Named(panel, "Bar").Find<Slider>()->Value(), GetParam().bar);
    EXPECT_EQ(Named(panel, "Level").Find<Label>()->Text(), GetParam().text);
}

// The share is the experience over the next threshold, not counted from the current level's start:
// 25 / 100 = 0.25 at level 1, and 150 / 200 = 0.75 at level 2. Level 3 has no next threshold, so
// its bar is full whatever the experience. The lambda's names become test name suffixes and must
// be unique.
INSTANTIATE_TEST_SUITE_P(
    Profiles, ProfilePanelTest,
    testing::Values(ProfileCase{"First", R"({"level":1,"experience":25})", 0.25f, "lvl 1"},
                    ProfileCase{"Second", R"({"level":2,"experience":150})", 0.75f, "lvl 2"},
                    ProfileCase{"Last", R"({"level":3,"experience":40})", 1, "lvl 3"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace

}  // namespace Tests
