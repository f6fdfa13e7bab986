/*
 * Checks the rows of the stage chests popup: which stages get a row, how each chest looks for the
 * health the stage was won with, and what a tap on a chest does. A ready chest grants its rewards,
 * while one that is not ready or already open only shows its contents in a hint. The fixture's
 * Chests and Cells turn a row and a reward list into short values to compare, and notes taken from
 * events show whether a grant took place. The last test runs without the game and measures two
 * spinners.
 */
#include "GameAssets/Scripts/Economy/ECurrencyType.h"
#include "GameAssets/Scripts/Rewards/RewardContents/CurrencyRewardContentUI.h"
#include "GameAssets/Scripts/UI/Screens/RewardsPopupUI.h"
#include "Tests/Game/UI/StagesChestsViewTest.h"

namespace Tests {

namespace {

using testing::Not;

TEST_F(StagesChestsViewTest, WithNothingClearedTheNextStageShowsItsChestsClosedAndTheirContentsOnATap) {
    // An empty save has no stage won, so the single row is that of the next stage, shown ahead of
    // its record.
    OpenLobby({});
    const Ref<StagesChestsPopUpUI> popup = Open();
    ASSERT_THAT(Stages(popup), ElementsAre(1));
    const Ref<StageContainerChestsUI> row = popup->SpawnedContainers()[0];
    EXPECT_EQ(TextOf(row->Object(), "Title"), "Normal Stage 1");
    EXPECT_EQ(Chests(row), "---");
    EXPECT_FALSE(IsActive(row, "ClearAt") || IsActive(row, "Perfect"));
    EXPECT_EQ(TextOf(popup->Object(), "Go/Caption"), "Go To Stage 1");
    EXPECT_THAT(Stored(), Not(HasSubstr(R"("StageNumber":1)"))) << "the preview is not saved";

    SceneObject& hint = Named(row->Object(), "Just/Hint");
    host.Tap(Named(row->Object(), "Just"));
    host.Wait(0.5);
    EXPECT_TRUE(hint.IsActive());
    EXPECT_THAT(Cells(hint), ElementsAre("10", "2"));
    EXPECT_EQ(GetAmount(ECurrencyType::Hard), 0);
    EXPECT_EQ(Chests(row), "---");
    EXPECT_THAT(TakeNotes(), IsEmpty());
}

TEST_F(StagesChestsViewTest, EachClearedStageWithChestsHasARowWhoseChestsFollowItsGrade) {
    // Three stages are won, but only stage 2 has a chest record. Row 4 belongs to the next stage,
    // which has chests configured and so gets a preview.
    OpenLobby({3, {{1, 0.999f}, {2, 0.3f}, {3, 1}}, R"([{"StageNumber":2,"JustChestOpened":true}])"});
    const Ref<StagesChestsPopUpUI> popup = Open();
    ASSERT_THAT(Stages(popup), ElementsAre(1, 2, 3, 4));
    const auto& rows = popup->SpawnedContainers();

    // A win at 0.999 earns the first two chests but not the third, which asks for full health. The
    // label cuts the fraction, so a near miss never reads 100%.
    EXPECT_EQ(Chests(rows[0]), "RR-");
    EXPECT_EQ(TextOf(rows[0]->Object(), "ClearAt/Text"), "Clear at 99% HP");
    EXPECT_TRUE(IsActive(rows[0], "ClearAt") && !IsActive(rows[0], "Perfect"));
    EXPECT_EQ(Chests(rows[1]), "O--");
    EXPECT_EQ(TextOf(rows[1]->Object(), "ClearAt/Text"), "Clear at 30% HP");
    // Stage 3 lists rewards for its first chest alone, yet a perfect win makes all three look
    // ready: the look follows the grade, not the contents.
    EXPECT_EQ(Chests(rows[2]), "RRR");
    EXPECT_TRUE(!IsActive(rows[2], "ClearAt") && IsActive(rows[2], "Perfect"));
    EXPECT_EQ(Chests(rows[3]), "---");
    EXPECT_FALSE(IsActive(rows[3], "ClearAt") || IsActive(rows[3], "Perfect"));

    // The cleared stages now have records; the preview has none.
    EXPECT_THAT(Stored(), AllOf(HasSubstr(R"("StageNumber":3)"), Not(HasSubstr(R"("StageNumber":4)"))));

    // A chest that is not ready only shows what it holds.
    SceneObject& hint = Named(rows[0]->Object(), "Full/Hint");
    host.Tap(Named(rows[0]->Object(), "Full"));
    host.Wait(0.5);
    EXPECT_THAT(Cells(hint), ElementsAre("5"));
    EXPECT_EQ(Chests(rows[0]), "RR-");
}

TEST_F(StagesChestsViewTest, AReadyChestOpensEveryReadyChestOfItsRowInOneGrant) {
    OpenLobby({1, {{1, 0.6f}}, R"([{"StageNumber":1}])"});
    EXPECT_TRUE(IsDotLit("Chests"));
    const Ref<StagesChestsPopUpUI> popup = Open();
    const Ref<StageContainerChestsUI> row = popup->SpawnedContainers().at(0);
    ASSERT_EQ(Chests(row), "RR-");

    // The tap lands on the second chest, and the first opens with it. Soft is 10 + 20 = 30 and
    // Hard is 2, with one event for both chests.
    host.Tap(Named(row->Object(), "Half"));
    host.Wait(0.5);
    EXPECT_EQ(Chests(row), "OO-");
    EXPECT_THAT(TakeNotes(), ElementsAre("chest opened"));
    EXPECT_EQ(GetAmount(ECurrencyType::Hard), 2);
    const Ref<RewardsPopupUI> rewards = Screens().GetScreen<RewardsPopupUI>();
    ASSERT_TRUE(rewards);
    EXPECT_THAT(Cells(rewards->Object()), ElementsAre("30", "2")) << "the two chests' coins are merged";
    EXPECT_THAT(Stored(), HasSubstr(R"({"StageNumber":1,"JustChestOpened":true,"HalfHealthChestOpened":true,)"
                                    R"("FullHealthChestOpened":false})"));
    EXPECT_FALSE(IsDotLit("Chests"));

    // Open, it shows what it held and gives nothing more.
    host.Tap(Named(rewards->Object(), "Close"));
    host.Wait(0.5);
    // Soft is read after the grant and compared with itself, so the check does not depend on what
    // the player started with.
    const int soft = GetAmount(ECurrencyType::Soft);
    SceneObject& hint = Named(row->Object(), "Just/Hint");
    host.Tap(Named(row->Object(), "Just"));
    host.Wait(0.5);
    EXPECT_THAT(Cells(hint), ElementsAre("10", "2"));
    EXPECT_EQ(GetAmount(ECurrencyType::Soft), soft);
    EXPECT_THAT(TakeNotes(), IsEmpty());
}

TEST_F(StagesChestsViewTest, OneHintIsOpenAtATimeAboveTheRowsAndATapAnywhereClosesIt) {
    OpenLobby({2, {{1, 0.2f}, {2, 0.2f}}});
    const Ref<StagesChestsPopUpUI> popup = Open();
    const auto& rows = popup->SpawnedContainers();
    // Both hints are looked up while they sit in their chests. Once a hint is lifted to the popup,
    // this path no longer leads to it.
    SceneObject& first = Named(rows[0]->Object(), "Full/Hint");
    SceneObject& second = Named(rows[1]->Object(), "Half/Hint");

    host.Tap(Named(rows[0]->Object(), "Full"));
    host.Wait(0.5);
    EXPECT_EQ(first.Parent(), &popup->Object()) << "lifted above the rows";
    const Vec2 shown = host.PointOf(first).value();
    EXPECT_GT(shown.y, host.PointOf(Named(rows[0]->Object(), "Full")).value().y);

    // The bubble covers the popup: the tap on the go button only closes it.
    host.Tap(host.PointOf(Named(popup->Object(), "Go")).value());
    host.Wait(0.5);
    EXPECT_FALSE(first.IsActive());
    EXPECT_EQ(first.Parent(), &Named(rows[0]->Object(), "Full"));
    EXPECT_THAT(TakeNotes(), IsEmpty());
    EXPECT_TRUE(popup->IsShown());

    // Back in its row it stands where it stood.
    host.Tap(Named(rows[0]->Object(), "Full"));
    host.Wait(0.5);
    EXPECT_NEAR(host.PointOf(first)->x, shown.x, 0.5f);
    EXPECT_NEAR(host.PointOf(first)->y, shown.y, 0.5f);
    // The second hint is shown by a direct call, because the first one's background covers the
    // popup and would take a tap on another chest.
    second.Find<ChestRewardPanelUI>()->Show({Reward{.Currency = ECurrencyType::Soft, .Amount = 1}});
    host.Wait(0.5);
    EXPECT_FALSE(first.IsActive());
    EXPECT_TRUE(second.IsActive());
}

/// The two spinners, in game time.
class SpinnerTest : public EngineTest {};

TEST_F(SpinnerTest, TheRowsSpinnerTurnsAnticlockwiseAndThePlanetClockwiseInGameTime) {
    const Ref<SceneObject> rays = CreateFrom("RotateUI: {rotationSpeed: 30}");
    const Ref<SceneObject> planet =
        CreateFrom("{Rect: {}, Image: {}, LevelPlanetIconController: {levelPlanetImage: .}}");
    // At 30 degrees a second, 3 seconds make 90 degrees, which takes the right vector from (1, 0,
    // 0) to (0, 1, 0), or to (0, -1, 0) when turning clockwise.
    RunFor(3);
    EXPECT_THAT(rays->GetTransform().Right(), IsNear({0, 1, 0}, 0.05f));
    EXPECT_THAT(planet->GetTransform().Right(), IsNear({0, -1, 0}, 0.05f)) << "a quarter turn in 3 s";

    // With the scale at 0 the second must not count. A spinner that ignored it would stand at 120
    // degrees.
    Time::SetScale(0);
    RunFor(1);
    EXPECT_THAT(rays->GetTransform().Right(), IsNear({0, 1, 0}, 0.05f));
    EXPECT_THAT(planet->GetTransform().Right(), IsNear({0, -1, 0}, 0.05f));
    Time::SetScale(1);
    // Only scaled time adds up: 3 + 0 + 9 = 12 seconds, or 360 degrees, so both are back where
    // they began.
    RunFor(9);
    EXPECT_THAT(rays->GetTransform().Right(), IsNear({1, 0, 0}, 0.05f));
    EXPECT_THAT(planet->GetTransform().Right(), IsNear({1, 0, 0}, 0.05f)) << "one turn in 12 s, and on again";
}

}  // namespace

}  // namespace Tests
