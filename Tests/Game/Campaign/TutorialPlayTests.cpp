#include <fstream>

#include "GameAssets/Scripts/Inventory/InventoryManager.h"
#include "GameAssets/Scripts/Tutorials/ETutorialType.h"
#include "GameAssets/Scripts/UI/Screens/LobbyScreenUI.h"
#include "Tests/Support/GameTest.h"
#include "Tools/Playtest/BuiltInPlayer.h"
#include "Tools/Playtest/Inspector.h"

namespace Tests {

namespace {

using enum ETutorialType;

/// Plays the real game with its real content as a new player would: it follows every arrow, and does by
/// itself only what no tutorial shows.
class TutorialPlayTest : public GameTest {
protected:
    /// Taps the widget in a field of the nth active component of that class.
    void TapField(std::string_view className, std::string_view field, std::size_t n = 0) {
        const std::vector<Ref<Component>> found = Playtest::FindComponents(className);
        ASSERT_LT(n, found.size()) << className;
        const std::vector<Ref<SceneObject>> targets = Playtest::ObjectsInField(*found[n], field);
        ASSERT_FALSE(targets.empty()) << className << "." << field;
        host.Tap(*targets.front());
        host.Wait(1);
    }

    static Ref<Component> Arrow() { return Playtest::FindComponent("TutorialArrow"); }

    /// Waits for the arrow and taps what it points at: the button that it stands on.
    void FollowArrow() {
        RunUntil([] { return static_cast<bool>(Arrow()); });
        host.Tap(*Arrow()->Object().Parent());
        host.Wait(1);
    }

    void PlayStage() {
        Playtest::BuiltInPlayer player(host);
        EXPECT_TRUE(player.PlayStage().won);
        host.Wait(1);
        TapField("LevelCompletedScreenUI", "continueButton");
        host.Wait(3);
    }

    void PlayNextStage() {
        TapField("LobbyPageButton", "button", 2);
        TapField("BattlePageUI", "fightButton");
        host.Wait(4);
        PlayStage();
    }

    /// Closes the fusing result and the fusing screen by their own buttons.
    void CloseTopPopups() {
        for (const auto& [popup, field] : {std::pair("InventoryItemMergeResultPopUPUI", "closeButtons"),
                                           std::pair("InventoryItemMergeScreenUI", "closeButton")}) {
            if (!Playtest::FindComponents(popup).empty()) TapField(popup, field);
        }
    }

    static std::vector<ETutorialType> Completed() {
        return Global::SavesManager().TutorialsData().CompletedTutorials();
    }
};

TEST_F(TutorialPlayTest, ANewPlayerMeetsAllFiveTutorialsInItsFirstFourStagesByTaps) {
    Start();
    PlayStage();
    TapField("NewTurretPopupUI", "closeButtons");

    // The first stage's chest, then the helmet that the stage paid, upgraded and worn.
    FollowArrow();
    FollowArrow();
    TapField("RewardsPopupUI", "closeButton");
    TapField("StagesChestsPopUpUI", "closeButton");
    for (int step = 0; step < 4; ++step) FollowArrow();
    EXPECT_THAT(Completed(), ElementsAre(Inventory));
    ASSERT_EQ(Global::SavesManager().InventoryData().GetEquippedItems().size(), 1u);
    EXPECT_FALSE(Arrow());

    // A turret upgrade after the second stage, and the warrior key of its chest opens a store chest.
    PlayNextStage();
    TapField("NewTurretPopupUI", "closeButtons");
    for (int step = 0; step < 3; ++step) FollowArrow();
    TapField("TurretItemPopupUI", "closeButtons");
    TapField("LobbyPageButton", "button", 2);
    TapField("BattlePageUI", "stagesButton");
    TapField("StageChestUI", "chestButton", 3);
    TapField("RewardsPopupUI", "closeButton");
    TapField("StagesChestsPopUpUI", "closeButton");
    FollowArrow();
    FollowArrow();
    host.Wait(3);
    EXPECT_EQ(GetAmount(ECurrencyType::WarriorChestKey), 0);
    TapField("StoreChestOpeningPopUpUI", "closeButtons");
    EXPECT_THAT(Completed(), ElementsAre(Inventory, UpgradeTurret, OpenChest));

    // A talent after the third.
    PlayNextStage();
    for (int step = 0; step < 3; ++step) FollowArrow();
    EXPECT_THAT(Completed(), ElementsAre(Inventory, UpgradeTurret, OpenChest, PurchaseTalent));

    // The three helmets of the first three stages fuse after the fourth.
    PlayNextStage();
    TapField("NewTurretPopupUI", "closeButtons");
    for (int step = 0; step < 6; ++step) FollowArrow();
    EXPECT_THAT(Completed(), ElementsAre(Inventory, UpgradeTurret, OpenChest, PurchaseTalent, FuseItems));
    EXPECT_EQ(Global::SavesManager().Plays(), 4);
    EXPECT_FALSE(Arrow());
}

TEST_F(TutorialPlayTest, APlayerWhoCanAffordNothingIsLedThroughAndNeverLeftUnderTheDimming) {
    // After the first stage with a helmet to wear but neither coins nor blueprints to upgrade it.
    Start(R"({"isFirstLevelCompleted":true,"completedLevels":1,"plays":1,"lastNewTurretUsed":true,
              "currenciesData":{"currencyDatas":[{"Currency":0,"Amount":0}]},
              "inventoryData":{"inStockItems":[{"ID":1,"ItemType":0}],"receivedItems":1},
              "stagesChestsData":{"normalStageChestsDatas":[{"StageNumber":1,"JustChestOpened":true,
                 "HalfHealthChestOpened":true,"FullHealthChestOpened":true}]}})");
    // Every chest of the first stage is open already, so its tap gives nothing.
    FollowArrow();
    FollowArrow();
    EXPECT_FALSE(Arrow());
    // The chest's hint says so; a tap anywhere puts it away.
    host.Tap(Vec2(270, 480));
    host.Wait(1);
    TapField("StagesChestsPopUpUI", "closeButton");
    // The tab and the helmet; its upgrade cannot be paid for, so the next arrow is at Equip.
    FollowArrow();
    FollowArrow();
    RunUntil([] { return static_cast<bool>(Arrow()); });
    EXPECT_EQ(
        Arrow()->Object().Parent(),
        Playtest::ObjectsInField(*Playtest::FindComponents("InventoryItemPopupUI").front(), "equipButton")
            .front());
    FollowArrow();
    EXPECT_FALSE(Arrow());
    EXPECT_EQ(Global::SavesManager().InventoryData().GetEquippedItems().size(), 1u);
    EXPECT_THAT(Completed(), ElementsAre(Inventory));
    TapField("LobbyPageButton", "button", 2);
    EXPECT_TRUE(host.CanReach(
        *Playtest::ObjectsInField(*Playtest::FindComponents("BattlePageUI").front(), "fightButton").front()));
}

TEST_F(TutorialPlayTest, APlayerWhoLosesTheFirstStageGoesOnWithoutATutorial) {
    Write("Parameters/DebugParameters", "disableHeroFire: true");
    Start();
    Playtest::BuiltInPlayer player(host);
    EXPECT_FALSE(player.PlayStage().won);
    host.Wait(1);
    TapField("LevelCompletedScreenUI", "continueButton");
    host.Wait(4);
    EXPECT_FALSE(Arrow());
    TapField("BattlePageUI", "fightButton");
    EXPECT_THAT(Completed(), IsEmpty());
}

TEST(TutorialRestartTest, ATutorialThatWasStartedDoesNotComeBackAfterARestart) {
    const TemporaryFolder data;
    const std::filesystem::path save = data.Path() / "first.json";
    std::ofstream(save)
        << R"({"isFirstLevelCompleted":true,"completedLevels":1,"plays":1,"lastNewTurretUsed":true,
        "inventoryData":{"inStockItems":[{"ID":1,"ItemType":0}],"receivedItems":1}})";
    const std::string options = "--seed 1 --size 540x960";
    // The game is closed while the first arrow points at the stage chests.
    EXPECT_THAT(
        RunPlaytest(data.Path(), "wait 5\nget TutorialArrow\n", options + " --progress " + save.string()),
        HasSubstr(R"("fromUpArrow":{"active":true)"));
    EXPECT_THAT(RunPlaytest(data.Path(), "wait 5\nget TutorialArrow\nprogress\n", options),
                AllOf(HasSubstr(R"({"components":[])"), HasSubstr(R"(\"completedTutorials\":[0])")));
}

TEST_F(TutorialPlayTest, APlayerWhoWearsAnItemUnaidedBeforeTheTutorialComesNeverSeesIt) {
    // The lobby opens on the new turret first, and the tutorial waits for that popup.
    LobbyScreenUI::ShowNewTurret = true;
    Start(R"({"isFirstLevelCompleted":true,"completedLevels":1,"plays":1,"lastNewTurretUsed":true,
              "inventoryData":{"inStockItems":[{"ID":1,"ItemType":0},{"ID":3,"ItemType":1}],"receivedItems":2}})");
    RunUntil([] { return !Playtest::FindComponents("NewTurretPopupUI").empty(); });
    host.Wait(1);
    Global::InventoryManager().EquipItem(*Global::InventoryManager().GetInStockItems().front());
    EXPECT_THAT(Completed(), ElementsAre(Inventory));

    // The vest could still be worn, so the conditions hold when the popup goes, and are let go instead.
    TapField("NewTurretPopupUI", "closeButtons");
    host.Wait(2);
    EXPECT_FALSE(Arrow());
    EXPECT_THAT(Completed(), ElementsAre(Inventory));
    TapField("BattlePageUI", "stagesButton");
}

TEST_F(TutorialPlayTest, WhenATutorialEndsTheNextWhoseConditionsHoldBegins) {
    // Three like helmets to fuse, and a warrior key that no stage chest has announced.
    Start(R"({"isFirstLevelCompleted":true,"completedLevels":4,"plays":4,"lastNewTurretUsed":true,
              "tutorialsData":{"completedTutorials":[0,1,3]},
              "currenciesData":{"currencyDatas":[{"Currency":4,"Amount":1}]},
              "inventoryData":{"inStockItems":[{"ID":1,"ItemType":0},{"ID":1,"ItemType":0},{"ID":1,"ItemType":0}],
                               "receivedItems":3}})");
    for (int step = 0; step < 6; ++step) FollowArrow();
    EXPECT_THAT(Completed(), ElementsAre(Inventory, UpgradeTurret, PurchaseTalent, FuseItems, OpenChest));

    // The chest tutorial has begun, and waits for the stage chests to be looked at and put away.
    CloseTopPopups();
    EXPECT_FALSE(Arrow());
    TapField("LobbyPageButton", "button", 2);
    TapField("BattlePageUI", "stagesButton");
    TapField("StagesChestsPopUpUI", "closeButton");
    FollowArrow();
    FollowArrow();
    host.Wait(3);
    EXPECT_EQ(GetAmount(ECurrencyType::WarriorChestKey), 0);
}

}  // namespace

}  // namespace Tests
