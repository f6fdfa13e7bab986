/*
 * Checks how the popup's rows lead to a stage: which row is chosen on opening, how the choice
 * moves, and what the go and info buttons do with it. Choosing a row changes only the popup, and
 * the game's selected stage changes when the go button is tapped. The fixture notes each
 * selection, so an empty list of notes proves that none was made.
 */
#include "GameAssets/Scripts/Enemies/EnemyContentUI.h"
#include "GameAssets/Scripts/UI/Screens/EnemiesInfoPopupUI.h"
#include "Tests/Game/UI/StagesChestsViewTest.h"

namespace Tests {

namespace {

TEST_F(StagesChestsViewTest, TheGoButtonSelectsTheChosenRowsStage) {
    // With all four stages won, the next one is stage 5, for which the fixture configures no
    // chests.
    OpenLobby({4, {{1, 1}, {2, 1}, {3, 1}, {4, 1}}});
    const Ref<StagesChestsPopUpUI> popup = Open();
    const auto& rows = popup->SpawnedContainers();
    ASSERT_THAT(Stages(popup), ElementsAre(1, 2, 3, 4));
    EXPECT_TRUE(IsActive(rows[3], "Chosen")) << "stage 5 has no chests, so the last row is chosen";
    EXPECT_EQ(TextOf(popup->Object(), "Go/Caption"), "Go To Stage 4");

    // The title has no button of its own, so the tap counts for the row around it.
    host.Tap(Named(rows[0]->Object(), "Title"));
    EXPECT_TRUE(IsActive(rows[0], "Chosen") && !IsActive(rows[3], "Chosen"));
    EXPECT_EQ(TextOf(popup->Object(), "Go/Caption"), "Go To Stage 1");
    EXPECT_THAT(TakeNotes(), IsEmpty());

    host.Tap(Named(popup->Object(), "Go"));
    // The selection is made by the tap itself. The wait after it is for the popup to close, after
    // which the reference tests false.
    EXPECT_THAT(TakeNotes(), ElementsAre("selected 1"));
    host.Wait(0.5);
    EXPECT_FALSE(popup);
}

TEST_F(StagesChestsViewTest, WithNoRowChosenTheGoButtonSelectsNothing) {
    OpenLobby({});
    // Stage 2 has chests but is neither won nor next, so it has no row that could be chosen.
    Game().SelectLevel(2);
    // Drops the note of the selection just made, so that the check at the end sees only what the
    // go button does.
    TakeNotes();
    const Ref<StagesChestsPopUpUI> popup = Open();
    ASSERT_THAT(Stages(popup), ElementsAre(1));
    EXPECT_FALSE(IsActive(popup->SpawnedContainers()[0], "Chosen"));
    // The caption still has the text from the layout, which shows that it is written only when a
    // row is chosen.
    EXPECT_EQ(TextOf(popup->Object(), "Go/Caption"), "Authored");

    host.Tap(Named(popup->Object(), "Go"));
    host.Wait(0.5);
    EXPECT_FALSE(popup);
    EXPECT_EQ(Game().SelectedLevelNumber(), 2);
    EXPECT_THAT(TakeNotes(), IsEmpty());
}

TEST_F(StagesChestsViewTest, TheChosenRowIsScrolledIntoView) {
    OpenLobby({3, {{1, 1}, {2, 1}, {3, 1}}});
    Game().SelectLevel(3);
    const Ref<StagesChestsPopUpUI> popup = Open();
    ASSERT_THAT(Stages(popup), ElementsAre(1, 2, 3, 4));
    // Rows are 260 high with 10 between them, so the third ends at least 800 down, past the list's
    // 600. Without scrolling its lower edge would fall outside.
    const Area viewport = Named(popup->Object(), "List").Find<Rect>()->WorldArea();
    const Area row = popup->SpawnedContainers()[2]->Object().Find<Rect>()->WorldArea();
    EXPECT_TRUE(IsActive(popup->SpawnedContainers()[2], "Chosen"));
    EXPECT_GE(row.min.y, viewport.min.y);
    EXPECT_LE(row.max.y, viewport.max.y);
}

TEST_F(StagesChestsViewTest, TheEnemiesPopupNamesTheStageOfItsCaller) {
    Write("Screens/EnemiesInfoPopupUI", R"(
use: Templates/UI/Popup
EnemiesInfoPopupUI: {closeButtons: [Close], titleText: Title, titleTextFormat: "Foes of {0}", enemiesPanel: Enemies}
set:
  Body:
    children:
      - name: Enemies
        Rect: {size: [fill, 200]}
        HorizontalLayout: {}
        EnemiesInfoPanel: {enemies: [A, B]}
        children: [{name: A, use: Foe}, {name: B, use: Foe}])");
    Write("Foe", R"(
Rect: {size: 150}
Image: {takesPointer: true}
ButtonUI: {}
EnemyContentUI: {button: ., icon: Icon, titleText: Title, hint: Hint, hintText: Hint/Text, normalState: Normal,
                 inactiveState: Inactive}
children:
  - {name: Normal, children: [{name: Icon, Image: {}}, {name: Title, Label: {}}]}
  - {name: Inactive}
  - {name: Hint, active: false, children: [{name: Text, Label: {}}]})");
    OpenLobby({2, {{1, 1}, {2, 1}}});
    // The selected stage is 1 and the tapped row is stage 2, so the title tells which of the two
    // the popup used.
    Game().SelectLevel(1);
    const Ref<StagesChestsPopUpUI> chests = Open();
    host.Tap(Named(chests->SpawnedContainers().at(1)->Object(), "Info"));
    host.Wait(0.5);
    Ref<EnemiesInfoPopupUI> popup = Screens().GetScreen<EnemiesInfoPopupUI>();
    ASSERT_TRUE(popup && popup->IsShown());
    EXPECT_EQ(TextOf(popup->Object(), "Title"), "Foes of 2");
    const auto& kinds = GameController::GetExactLevelConfig(2, false)->Enemies().Enemies;
    // Guards the two lookups by index below, as the level's enemies come from the game's own
    // config.
    ASSERT_GE(kinds.size(), 2);
    EXPECT_EQ(TextOf(popup->Object(), "A/Normal/Title"), kinds[0].Enemy->Title());
    EXPECT_EQ(TextOf(popup->Object(), "B/Normal/Title"), kinds[1].Enemy->Title());

    popup->Hide();
    host.Wait(0.5);
    // Shown directly, the popup is given no stage. It must not keep the 2 of its last caller.
    popup = Screens().ShowScreen<EnemiesInfoPopupUI>();
    EXPECT_EQ(TextOf(popup->Object(), "Title"), "Foes of 1") << "without a stage it shows the selected one";
}

}  // namespace

}  // namespace Tests
