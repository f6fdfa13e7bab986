/*
 * Checks what the lobby tells of the stage chests: the alert dots on the chests button and the
 * mode tabs, and the badge that grades the selected stage. Each test loads a save through
 * OpenLobby, acts on the lobby or the game, and reads the scene again.
 */
#include "GameAssets/Scripts/Economy/ECurrencyType.h"
#include "Tests/Game/UI/StagesChestsViewTest.h"

namespace Tests {

namespace {

TEST_F(StagesChestsViewTest, TheChestsDotFollowsThePresentModeAndTheModeTabsPointToTheOther) {
    // Normal mode has nothing left to open, while elite stage 1, won at 30%, still holds its chest
    // of 7. So the chests button is dark and the elite tab lit until the mode is switched.
    OpenLobby(
        {1,
         {{1, 1}},
         R"([{"StageNumber":1,"JustChestOpened":true,"HalfHealthChestOpened":true,"FullHealthChestOpened":true}])"},
        {1, {{1, 0.3f}}, R"([{"StageNumber":1}])"});
    EXPECT_FALSE(IsDotLit("Chests"));
    EXPECT_FALSE(IsDotLit("Modes/Normal"));
    EXPECT_TRUE(IsDotLit("Modes/Elite"));

    host.Tap(Named(Lobby()->Object(), "Modes/Elite"));
    EXPECT_TRUE(IsDotLit("Chests"));
    EXPECT_FALSE(IsDotLit("Modes/Normal") || IsDotLit("Modes/Elite"));

    const Ref<StagesChestsPopUpUI> popup = Open();
    const Ref<StageContainerChestsUI> row = popup->SpawnedContainers().at(0);
    EXPECT_EQ(TextOf(row->Object(), "Title"), "Elite Stage 1");
    host.Tap(Named(row->Object(), "Just"));
    EXPECT_EQ(GetAmount(ECurrencyType::Hard), 7);
    EXPECT_FALSE(IsDotLit("Chests"));
}

TEST_F(StagesChestsViewTest, TheClearBadgeShowsHowTheSelectedStageWasCleared) {
    OpenLobby({3, {{1, 0.999f}, {2, 1}}});
    struct Case {
        int stage;
        bool isClearAt;
        bool isPerfect;
        std::string text;
    };
    // A share of 0.999 must read 99%, so the fraction is cut, not rounded to 100. Stage 3 is
    // counted as won but has no record, and shows as perfect.
    for (const Case& expected : {Case{1, true, false, "Clear at 99% HP"}, Case{2, false, true, ""},
                                 Case{3, false, true, ""}, Case{4, false, false, ""}}) {
        Game().SelectLevel(expected.stage);
        SceneObject& badge = Named(Lobby()->Object(), "Badge");
        EXPECT_EQ(Named(badge, "ClearAt").IsActive(), expected.isClearAt) << expected.stage;
        EXPECT_EQ(Named(badge, "Perfect").IsActive(), expected.isPerfect) << expected.stage;
        if (expected.isClearAt) {
            EXPECT_EQ(TextOf(badge, "ClearAt/Text"), expected.text);
        }
    }
    EXPECT_THAT(Stored(), HasSubstr(R"({"LevelNumber":3,"HeroHealth":1})"))
        << "a won stage without a record gets one";
}

}  // namespace

}  // namespace Tests
