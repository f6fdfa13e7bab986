/*
 * Runs the content check over the designer data, first as it is and then with planted mistakes,
 * and compares the collected errors. Mistakes meant for the full check are written after the
 * start, while those that loading itself must report are written before it.
 */
#include "Tests/Support/ContentCheck.h"
#include "Tests/Support/GameTest.h"

namespace Tests {

namespace {

using ContentTest = GameTest;

TEST_F(ContentTest, TheGamesDesignerDataHasNoMistake) {
    Start();
    // Errors from the start are not taken beforehand, so they fail this test as well.
    CheckContent();
    EXPECT_THAT(TakeErrors(), IsEmpty());
}

TEST_F(ContentTest, TheCheckNamesFileAndFieldOfEachKindOfMistake) {
    Start();
    Write("Configs/Stray", "Lost: {id: 1}");
    Write("Templates/Stray", "Image: {sprite: Sprites/Nowhere.svg}");
    // Goes to the resources directly because the path needs its own extension; files written by
    // the plain helper turn up as .yaml in the messages.
    resources.Write("Sprites/Stray.svg", "no picture");
    // An empty card list breaks two rules at once, the three initial cards and a card for each
    // turret. Other errors may follow from the planted files, so the expected ones need only be
    // among those reported.
    Write("Parameters/CardsParameters", "cards: []");

    CheckContent();
    EXPECT_THAT(TakeErrors(), testing::IsSupersetOf({
                                  HasSubstr("Configs/Stray.yaml:1: Lost: nothing refers to it"),
                                  HasSubstr("Templates/Stray.yaml:1: Image.sprite: there is no Sprite"),
                                  HasSubstr("Sprites/Stray.svg"),
                                  HasSubstr("Parameters/CardsParameters.yaml:1: initialCards: must be three"),
                                  HasSubstr("cards: none of them builds Configs/Turrets."),
                              }));
}

TEST_F(ContentTest, BrokenRulesOfProgressionAreReportedOnLoading) {
    Write("Parameters/StagesChestsParameters", R"(
normalStageChests:
  - {StageNumber: 1, JustChest: [{Type: TurretBlueprint, Amount: 1}]}
  - {StageNumber: 3})");
    Write("Parameters/DailyQuestsParameters", "{maxQuests: 4, quests: [Quests.A, Quests.B, Quests.C]}");
    Write("Quests", R"(
A: {id: 1, target: 1, eventTracker: {type: WatchAdEventTracker}}
B: {id: 1, target: 1, eventTracker: {type: WatchAdEventTracker}}
C: {id: 0, target: 1, eventTracker: {type: WatchAdEventTracker}})");
    Start();
    EXPECT_THAT(
        TakeErrors(),
        testing::UnorderedElementsAre(
            HasSubstr("StagesChestsParameters.yaml:3: normalStageChests[0].JustChest[0].Turret"),
            HasSubstr("normalStageChests: must be numbered"),
            HasSubstr("Quests.yaml:4: C.id: must be above 0"),
            HasSubstr("quests: two of them have the same id"), HasSubstr("quests: fewer than maxQuests")));
}

}  // namespace

}  // namespace Tests
