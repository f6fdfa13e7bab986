/*
 * Checks the `monkey` command, which acts at random from a seed and reports faults. The MonkeyTest
 * cases run the whole game through RunPlaytest and expect no fault, while MonkeyCheckTest builds
 * small scenes in its own process, most of them made to cause one particular fault. Clicks there
 * are recorded as notes, which shows what was really reached. The last test feeds the search for
 * negative numbers directly.
 */
#include <sstream>

#include "Engine/Resources/JsonReader.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Storage/Preferences.h"
#include "Engine/UI/Button.h"
#include "GameAssets/Scripts/Saves/SavesManager.h"
#include "Tests/Support/EngineTest.h"
#include "Tests/Support/GameTest.h"
#include "Tools/Playtest/Commands.h"

namespace Tests {
namespace {

using testing::Contains;
using testing::Not;
using testing::StartsWith;

/// What the tool answers to `monkey`, as far as these tests read it.
struct Answer : PlaytestAnswer {
    void Describe(Fields& fields) {
        // Reads the shared fields such as ok, error and errors; without this call they would keep
        // their defaults.
        PlaytestAnswer::Describe(fields);
        fields("screensSeen", screensSeen);
    }

    std::vector<std::string> screensSeen;
};

std::vector<Answer> Answers(const std::string& lines) {
    std::vector<Answer> answers;
    std::istringstream text(lines);
    for (std::string line; std::getline(text, line);) {
        EXPECT_EQ(FromJson(line, answers.emplace_back()), std::nullopt) << line;
    }
    return answers;
}

/// The save with much of everything that the long runs also start from. The game's resources are linked
/// beside the binaries, and the tools' files sit in the same tree.
std::filesystem::path RichSave() {
    // The inner call resolves the path of the running binary, the outer one follows the Resources
    // link beside it. With resources in /tree/Game/Resources, two parents up is /tree, where Tools
    // is found. A missing link makes canonical throw.
    const std::filesystem::path resources = std::filesystem::canonical(
        std::filesystem::canonical("/proc/self/exe").replace_filename("Resources"));
    return resources.parent_path().parent_path() / "Tools" / "Playtest" / "RichSave.json";
}

/// A short seeded run of the real game, which must find no fault.
std::vector<std::string> Wander(std::uint64_t seed, int actions, const std::string& options = {}) {
    // A new folder for each run, so that no run continues from the save of another.
    const TemporaryFolder data;
    const std::vector<Answer> answers =
        Answers(RunPlaytest(data.Path(), Format("monkey {0}\n", actions),
                            Format("--seed {0} --size 540x960 {1}", seed, options)));
    EXPECT_EQ(answers.size(), 1u);
    // An ASSERT cannot be used in a function that returns a value, so this guards the index below
    // after a failed count.
    if (answers.empty()) return {};
    EXPECT_TRUE(answers[0].ok) << answers[0].error;
    EXPECT_THAT(answers[0].errors, IsEmpty());
    return answers[0].screensSeen;
}

TEST(MonkeyTest, ANewPlayerWandersThroughTheFirstStageWithoutAFault) {
    // Both seeds have to reach a stage and a card choice within their 300 actions.
    for (const std::uint64_t seed : {1, 2}) {
        SCOPED_TRACE(seed);
        const std::vector<std::string> seen = Wander(seed, 300);
        EXPECT_THAT(seen, Contains("GameplayScreenUI"));
        EXPECT_THAT(seen, Contains("ChooseCardScreenUI"));
    }
}

TEST(MonkeyTest, ARichPlayerBuysFusesAndMergesWithoutAFault) {
    const std::string options = Format("--progress '{0}'", RichSave().string());
    for (const std::uint64_t seed : {1, 2, 3}) {
        SCOPED_TRACE(seed);
        const std::vector<std::string> seen = Wander(seed, 300, options);
        EXPECT_THAT(seen, Contains("LobbyScreenUI"));
        // It gets into the popups, not only about the pages.
        EXPECT_GE(seen.size(), 5u);
    }
}

// Two separate folders keep the second run from starting where the first ended. The saves are
// compared as text, so a difference in any saved value shows even if the screens were the same.
TEST(MonkeyTest, TheSameSeedTakesTheSameWay) {
    const TemporaryFolder first;
    const TemporaryFolder second;
    const std::string commands = "monkey 150\nprogress\n";
    const std::vector<Answer> one = Answers(RunPlaytest(first.Path(), commands, "--seed 7"));
    const std::vector<Answer> other = Answers(RunPlaytest(second.Path(), commands, "--seed 7"));
    ASSERT_EQ(one.size(), 2u);
    ASSERT_EQ(other.size(), 2u);
    EXPECT_EQ(one[0].screensSeen, other[0].screensSeen);
    EXPECT_EQ(one[1].progress, other[1].progress);
}

/// A few buttons, in the engine alone, each of which says when it is clicked.
class MonkeyCheckTest : public EngineTest {
protected:
    void Open(std::string_view children) {
        CreateFrom("Canvas: {}\nRaycaster: {}\nchildren:" + std::string(children));
        // Buttons that cannot be clicked get the handler too, so a click that wrongly reached one
        // would be noted. The search comes after the scene is created, or it would find none of
        // these buttons.
        for (const Ref<Button>& button : Scene::World().FindAllInChildren<Button>())
            button->Clicked.Add(Forever, [button] { Note(button->Object().Name()); });
        commands.Execute("wait 0.1");
    }

    Answer Execute(std::string_view line) {
        Answer answer;
        const std::string text = commands.Execute(line);
        EXPECT_EQ(FromJson(text, answer), std::nullopt) << text;
        return answer;
    }

    TemporaryFolder data;
    // Keeps its state between calls of Execute, on which the test of counting across runs relies.
    Playtest::Commands commands{{.dataFolder = data.Path()}};
};

// Backdrop fills the canvas but Bubble covers its middle, so it can be hit just off centre. Far
// needs scrolling, Off is not interactable, and Hidden lies wholly under the larger Lid. Eighty
// actions must reach the first two named buttons and neither of the others.
TEST_F(MonkeyCheckTest, ItTapsButtonsDownAListAndByTheEdgeOfOneWhoseMiddleIsCovered) {
    Open(R"(
              - {name: Backdrop, Rect: {}, Button: {}, Image: {takesPointer: true}}
              - {name: Bubble, Rect: {size: 300}, Image: {takesPointer: true}}
              - name: List
                use: Templates/UI/ScrollList
                Rect: {anchor: Top, size: [600, 400]}
                set:
                  Content:
                    VerticalLayout: {}
                    children: [{Rect: {size: 3000}}, {name: Far, Rect: {size: 100}, Button: {}, Image: {takesPointer: true}}]
              - {name: Off, Rect: {anchor: Bottom, size: 200}, Button: {isInteractable: false}, Image: {takesPointer: true}}
              - {name: Hidden, Rect: {anchor: Left, size: 100}, Button: {}, Image: {takesPointer: true}}
              - {name: Lid, Rect: {anchor: Left, size: 200}, Image: {takesPointer: true}})");
    const Answer answer = Execute("monkey 80");
    EXPECT_TRUE(answer.ok) << answer.error;
    const std::vector<std::string> clicked = TakeNotes();
    EXPECT_THAT(clicked, Contains("Far"));
    EXPECT_THAT(clicked, Contains("Backdrop"));
    EXPECT_THAT(clicked, Not(Contains("Off")));
    EXPECT_THAT(clicked, Not(Contains("Hidden")));
}

TEST_F(MonkeyCheckTest, AnErrorInTheLogIsAFaultOfTheActionAfterWhichItCame) {
    Open(R"(
              - {name: Broken, Rect: {}, Button: {}, Image: {takesPointer: true}})");
    // A second handler on the same button, beside the one that notes its name.
    Scene::World().FindAllInChildren<Button>().front()->Clicked.Add(Forever,
                                                                    [] { Log::Error("the shop broke"); });
    const Answer answer = Execute("monkey 50");
    EXPECT_FALSE(answer.ok);
    // The message names the number of the action, what it was and the log line, so that a fault
    // can be traced to its cause.
    EXPECT_THAT(answer.error, AllOf(StartsWith("action "), HasSubstr("(a tap "),
                                    HasSubstr("an error in the log: the shop broke")));
    EXPECT_THAT(answer.errors, Contains("the shop broke"));
    // The error was wanted here, and one left in the log would fail the test.
    TakeErrors();
}

TEST_F(MonkeyCheckTest, ANumberBelowZeroInTheSaveIsAFault) {
    Open(R"(
              - {name: Fine, Rect: {}, Button: {}, Image: {takesPointer: true}})");
    // The negative amount is in the save before the run starts, so it is found after action 1
    // whatever that was. It is the second entry, hence index 1 in the path.
    Preferences::SetString(Kelvarn::SavesManager::PrefsKey,
                           R"({"currenciesData":{"currencyDatas":[{"Currency":0,"Amount":12},)"
                           R"({"Currency":4,"Amount":-3}]}})");
    const Answer answer = Execute("monkey 5");
    EXPECT_FALSE(answer.ok);
    EXPECT_THAT(answer.error,
                AllOf(StartsWith("action 1 ("),
                      HasSubstr("below zero in the save, currenciesData.currencyDatas[1].Amount: -3")));
}

// The one button is not interactable, so there is nothing to do. The first run stops at action 1
// of the 3 asked for, and the second reports action 2, since the count goes on within the same
// Commands.
TEST_F(MonkeyCheckTest, NothingToTapForSomeSecondsIsADeadEndAndTheNextRunGoesOnCounting) {
    Open(R"(
              - {name: Off, Rect: {}, Button: {isInteractable: false}, Image: {takesPointer: true}})");
    const Answer first = Execute("monkey 3");
    EXPECT_FALSE(first.ok);
    EXPECT_THAT(first.error, AllOf(StartsWith("action 1 ("), HasSubstr("a dead end")));
    EXPECT_THAT(Execute("monkey 3").error, StartsWith("action 2 ("));
}

TEST(MonkeyScanTest, TheFirstNegativeNumberOfASaveIsNamedByItsPlace) {
    // The first case has two negatives and wants the earlier, nested one. The second shows what
    // does not count: a minus inside a date or an exponent, and negative zero. The third has
    // escaped quotes around a number in a text, and spaces in a list. In the fourth the outermost
    // value is an array, so the path starts with an index.
    const std::pair<std::string_view, std::optional<std::string>> cases[] = {
        {R"({"a":1,"b":[2,{"c":-3}],"d":-4})", "b[1].c: -3"},
        {R"({"when":"2030-01-01T12:00:00-05:00","tiny":1e-5,"zero":-0.0})", std::nullopt},
        {R"({"text":"a \"-1\" b","n":[ 1 , -2 ]})", "n[1]: -2"},
        {R"([[0],[0,-7.5]])", "[1][1]: -7.5"},
        {R"({"top":-1})", "top: -1"},
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(Playtest::FindNegativeNumber(text), expected) << text;
    }
}

}  // namespace
}  // namespace Tests
