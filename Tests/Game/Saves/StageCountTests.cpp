/*
 * Holds stored stage counts to a range in which the next stage can still be computed as an int.
 * The first test asks the save directly, and the second starts the playtest tool on such saves and
 * reads the label and button of the battle page from its JSON answer.
 */
#include <climits>

#include "Engine/Resources/JsonReader.h"
#include "Tests/Support/GameTest.h"

namespace Tests {

namespace {

using StageCountTest = GameTest;

TEST_F(StageCountTest, AStoredCountOutOfRangeIsReadAtTheNearestEndAndNeverOverflows) {
    Launch(R"({"completedLevels":-3,"completedEliteLevels":2147483647})");
    SavesManager& save = Global::SavesManager();
    EXPECT_EQ(save.CompletedLevels(), 0);
    EXPECT_EQ(save.NextLevelOf(false), 1);
    // The next stage is the count plus one, so the count ends at INT_MAX - 1 and the next stage at
    // INT_MAX. At the other end -3 is read as 0, which offers stage 1.
    EXPECT_EQ(save.CompletedEliteLevels(), INT_MAX - 1);
    EXPECT_EQ(save.NextLevelOf(true), INT_MAX);

    save.AddCompletedLevelOf(false);
    // The elite count is already at its upper end, so this addition leaves it there, while the
    // normal one goes from 0 to 1.
    save.AddCompletedLevelOf(true);
    EXPECT_EQ(save.CompletedLevels(), 1);
    EXPECT_EQ(save.CompletedEliteLevels(), INT_MAX - 1);
    save.SetCompletedLevels(-1);
    EXPECT_EQ(save.CompletedLevels(), 0);
}

/// The battle page as the playtest tool reads it.
struct Answer {
    struct Widget {
        void Describe(Fields& fields) {
            fields("text", text);
            fields("interactable", interactable);
        }
        std::string text;
        bool interactable = false;
    };
    struct BattlePage {
        void Describe(Fields& fields) {
            fields("fightButton", fightButton);
            fields("levelNumberText", levelNumberText);
        }
        Widget fightButton;
        Widget levelNumberText;
    };

    // The names given to the fields must match the keys of the answer, since reading goes by them.
    void Describe(Fields& fields) { fields("components", components); }
    std::vector<BattlePage> components;
};

TEST(StageCountPlayTest, TheBattlePageOffersTheNextStageOpenWhateverCountWasStored) {
    const std::pair<const char*, const char*> cases[] = {{"-1", "Normal stage 1"},
                                                         {"-2147483648", "Normal stage 1"},
                                                         {"2147483647", "Normal stage 2147483647"}};
    for (const auto& [stored, offered] : cases) {
        SCOPED_TRACE(stored);
        const TemporaryFolder data;
        data.Write("save.json",
                   std::string(R"({"isFirstLevelCompleted":true,"completedLevels":)") + stored + "}");
        const std::string answers = RunPlaytest(
            data.Path() / "game", "wait 2\ntap LobbyPageButton.button 2\nwait 0.5\nget BattlePageUI\n",
            "--progress " + (data.Path() / "save.json").string());
        Answer page;
        // The answer to the last command is the last line. Searching from size - 2 passes over the
        // final line break: in "a\nb\n" it finds the one at 1, and the text from 2 on is read. A
        // single line gives npos, and npos + 1 is 0, so the whole text is taken. FromJson returns
        // nullopt when it succeeds.
        ASSERT_EQ(FromJson(answers.substr(answers.rfind('\n', answers.size() - 2) + 1), page), std::nullopt);
        ASSERT_EQ(page.components.size(), 1u);
        EXPECT_EQ(page.components[0].levelNumberText.text, offered);
        EXPECT_TRUE(page.components[0].fightButton.interactable);
    }
}

}  // namespace

}  // namespace Tests
