/*
 * Runs whole sessions of the game through its playtest tool and checks the outcome of a first
 * stage. Play sends a list of commands and parses one JSON answer per output line; ProgressOf then
 * parses the save that a progress command returns as text inside its answer. Answers come in the
 * order of the commands, so tests pick them by index after checking the count.
 */
#include "Engine/Resources/JsonReader.h"
#include "Tests/Support/GameTest.h"

namespace Tests {

namespace {

/// What the tool answers to the commands that these tests give it.
struct Answer {
    void Describe(Fields& fields) {
        fields("ok", ok);
        fields("errors", errors);
        fields("won", won);
        fields("seconds", seconds);
        fields("offers", offers);
        fields("progress", progress);
    }

    bool ok = false;
    std::vector<std::string> errors;
    bool won = false;
    float seconds = 0;
    int offers = 0;
    // JSON text within the JSON answer, which is why it needs a second parse.
    std::string progress;
};

/// The parts of the save that a stage's end writes.
struct Progress {
    struct Clear {
        void Describe(Fields& fields) { fields("LevelNumber", LevelNumber); }
        int LevelNumber = 0;
    };
    struct Clears {
        void Describe(Fields& fields) { fields("completedNormalLevelsDatas", completedNormalLevelsDatas); }
        std::vector<Clear> completedNormalLevelsDatas;
    };

    void Describe(Fields& fields) {
        fields("completedLevels", completedLevels);
        fields("plays", plays);
        fields("isFirstLevelCompleted", isFirstLevelCompleted);
        fields("levelsData", levelsData);
    }

    int completedLevels = 0;
    int plays = 0;
    bool isFirstLevelCompleted = false;
    Clears levelsData;
};

/// The real game and its real content, played by the tool's built-in player.
std::vector<Answer> Play(std::string_view commands, std::string_view options = "--seed 7") {
    // A new folder for each call keeps one run's save from reaching the next.
    const TemporaryFolder data;
    std::vector<Answer> answers;
    std::istringstream lines(RunPlaytest(data.Path(), commands, options));
    for (std::string line; std::getline(lines, line);) {
        Answer& answer = answers.emplace_back();
        // These are expectations rather than assertions because GoogleTest's fatal assertions need
        // a function that returns void. A bad line still adds an answer, so the indexes stay in
        // step with the commands.
        EXPECT_EQ(FromJson(line, answer), std::nullopt) << line;
        EXPECT_TRUE(answer.ok) << line;
        EXPECT_THAT(answer.errors, IsEmpty()) << line;
    }
    return answers;
}

Progress ProgressOf(const Answer& answer) {
    Progress progress;
    EXPECT_EQ(FromJson(answer.progress, progress), std::nullopt);
    return progress;
}

TEST(FirstStageTest, ANewPlayerWinsTheFirstStageByTouchAloneAndTheWinIsRecordedOnce) {
    const std::vector<Answer> answers = Play("play\nwait 1\nprogress\n");
    ASSERT_EQ(answers.size(), 3u);
    EXPECT_TRUE(answers[0].won);
    EXPECT_GE(answers[0].offers, 8);
    // Index 2 belongs to the third command, progress. One play and one clear entry show that the
    // win was not written twice.
    const Progress progress = ProgressOf(answers[2]);
    EXPECT_EQ(progress.completedLevels, 1);
    EXPECT_EQ(progress.plays, 1);
    EXPECT_TRUE(progress.isFirstLevelCompleted);
    ASSERT_EQ(progress.levelsData.completedNormalLevelsDatas.size(), 1u);
    EXPECT_EQ(progress.levelsData.completedNormalLevelsDatas[0].LevelNumber, 1);
}

TEST(FirstStageTest, TheSameSeedPlaysTheSameStage) {
    const Answer first = Play("play\n").at(0);
    const Answer second = Play("play\n").at(0);
    // Exact equality of the float is intended: with the same seed, both runs must take the same
    // steps.
    EXPECT_EQ(first.seconds, second.seconds);
    EXPECT_EQ(first.offers, second.offers);
}

TEST(FirstStageTest, AHeroThatCannotSurviveLosesOnceAndThePlayCounts) {
    const TemporaryFolder resources;
    // This folder overrides the hero's parameters with little health and damage, so that the stage
    // is lost. It has to exist until Play returns.
    resources.Write("Parameters/HeroParameters.yaml",
                    "{initialHealth: 50, initialDamage: 1, fireRate: 1, maxLevel: 2, levelsXP: [1000]}");
    const std::vector<Answer> answers =
        Play("play\nprogress\n", Format("--seed 3 --resources '{0}'", resources.Path().string()));
    ASSERT_EQ(answers.size(), 2u);
    EXPECT_FALSE(answers[0].won);
    const Progress progress = ProgressOf(answers[1]);
    EXPECT_EQ(progress.completedLevels, 0);
    EXPECT_EQ(progress.plays, 1);
    // A loss also sets this flag, although no stage counts as completed.
    EXPECT_TRUE(progress.isFirstLevelCompleted);
    EXPECT_THAT(progress.levelsData.completedNormalLevelsDatas, IsEmpty());
}

}  // namespace

}  // namespace Tests
