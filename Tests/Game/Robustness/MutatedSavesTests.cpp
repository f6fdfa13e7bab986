/*
 * Damages known saves in repeatable ways and plays each in a process of its own, to see whether
 * the game still starts, goes through its pages and leaves a save that can be read. The
 * parameterized test first builds the mutated saves of its shard; Play then runs them one by one
 * against a fixed script, pairs each answer line with the command sent, and gathers what went
 * wrong in an Outcome, which the test asserts on afterwards. The stored preferences are opened
 * only once the game has ended. The last test checks the mutations themselves on a small sample.
 */
#include <cstdlib>
#include <map>
#include <sstream>

#include <sys/wait.h>

#include "Engine/Resources/JsonReader.h"
#include "Engine/Storage/Preferences.h"
#include "Tests/Game/Robustness/RealSaves.h"
#include "Tests/Game/Robustness/SaveMutations.h"
#include "Tests/Support/GameTest.h"

namespace Tests {

namespace {

namespace fs = std::filesystem;

/// Every save is played by a game of its own, one after another. KELVARN_FULL_RUN=1 plays the full set, which
/// takes minutes a shard.
constexpr int Shards = 10;
constexpr int SavesOfAShardInCI = 5;
// Also the stride between shards, in short runs too, so that a seed means the same save in both:
// shard 2 starts at number 1000 either way.
constexpr int SavesOfAShardInAFullRun = 500;
/// A game that takes longer has hung. It is generous, for the sanitized build on a busy machine.
constexpr int SecondsAllowed = 60;

// Looked for inside a logged error. It is the one error that a mutated save may cause, and only
// once in a play.
constexpr const char* TheSavesReadingError = "The saved progress cannot be read";

/// It opens each of the five pages, the battle page last, and starts the chosen stage, which is always the
/// next one and open. A game that starts in a stage plays it meanwhile; a tap that finds something in the
/// way is refused, and the game goes on.
constexpr std::string_view Commands =
    "wait 2\n"
    "tap LobbyPageButton.button 0\nwait 0.5\n"
    "tap LobbyPageButton.button 1\nwait 0.5\n"
    "tap LobbyPageButton.button 3\nwait 0.5\n"
    "tap LobbyPageButton.button 4\nwait 0.5\n"
    "tap LobbyPageButton.button 2\nwait 0.5\n"
    "get BattlePageUI\n"
    "tap BattlePageUI.fightButton\nwait 4\n"
    "screens\n"
    "progress\n";

const char* const BaseSaves[] = {RealSaves::NewPlayer, RealSaves::MidCampaign, RealSaves::RichPlayer};

struct Answer : PlaytestAnswer {
    struct Screen {
        void Describe(Fields& fields) { fields("class", className); }
        std::string className;
    };
    struct Widget {
        void Describe(Fields& fields) { fields("interactable", interactable); }
        bool interactable = false;
    };
    struct BattlePage {
        void Describe(Fields& fields) { fields("fightButton", fightButton); }
        Widget fightButton;
    };

    // One type reads the answers to all the commands of the script; the checks on screens and
    // battle pages find nothing to do where an answer brought none.
    void Describe(Fields& fields) {
        PlaytestAnswer::Describe(fields);
        fields("screens", screens);
        fields("components", battlePages);
    }

    std::vector<Screen> screens;
    std::vector<BattlePage> battlePages;
};

/// What became of one mutated save.
struct Outcome {
    Mutation mutation = Mutation::CutShort;
    std::string save;
    // Set from the error that the game logged, while wasKeptAside comes from what it stored. Play
    // demands that the two agree.
    bool wasUnreadable = false;
    bool wasKeptAside = false;
    bool playedAStage = false;
    int refusedTaps = 0;
    std::vector<std::string> faults;
};

// The tool must stand in the same folder as this test's executable, whatever folder the test is
// started from.
fs::path PlaytestTool() {
    return fs::canonical("/proc/self/exe").replace_filename("kelvarn-playtest");
}

/// Plays the save in a game of its own, and notes every way in which it went wrong.
void Play(Outcome& outcome, std::uint64_t seed) {
    const TemporaryFolder folder;
    folder.Write("save.json", outcome.save);
    folder.Write("commands", Commands);
    const fs::path data = folder.Path() / "data";
    // Commands, answers and errors all pass through files, so no full pipe can block the game, and
    // everything is read after it has ended.
    const std::string command = Format(
        "timeout -k 5 {0} '{1}' --data '{2}' --progress '{3}/save.json' --seed {4} --size 540x960 "
        "<'{3}/commands' >'{3}/answers' 2>'{3}/stderr'",
        SecondsAllowed, PlaytestTool().string(), data.string(), folder.Path().string(), seed);
    const int status = std::system(command.c_str());
    // A shell that did not exit normally counts as -1, which is noted as a fault below.
    const int exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    // With 124 timeout reports that the time ran out, and 137 is 128 + 9, when SIGKILL had to
    // follow five seconds later.
    if (exitCode == 124 || exitCode == 137) {
        outcome.faults.push_back(Format("the game hung for {0} seconds", SecondsAllowed));
    } else if (exitCode != 0) {
        outcome.faults.push_back(
            Format("the game ended with {0}: {1}", exitCode, folder.Read("stderr").substr(0, 2000)));
    }

    std::istringstream lines(folder.Read("answers"));
    // The script is read again beside the answers: the first answer belongs to the first command,
    // and so on.
    std::istringstream sent{std::string(Commands)};
    Answer last;
    for (std::string command; std::getline(sent, command);) {
        std::string line;
        if (!std::getline(lines, line)) {
            // A crash or a hang noted above already explains missing answers, so they are a fault
            // of their own only when nothing else was found. Without all the answers there is no
            // final progress to check, and the play ends here.
            if (outcome.faults.empty()) outcome.faults.push_back(command + ": no answer");
            return;
        }
        Answer answer;
        if (const auto problem = FromJson(line, answer)) {
            // The unreadable line is used up all the same, so the next answer still meets its own
            // command.
            outcome.faults.push_back(
                Format("{0}: the answer cannot be read ({1}): {2}", command, *problem, line));
            continue;
        }
        for (const std::string& error : answer.errors) {
            // The first report of an unreadable save is allowed; since it sets wasUnreadable, a
            // second one is a fault.
            const bool isAllowed = error.find(TheSavesReadingError) != error.npos && !outcome.wasUnreadable;
            if (isAllowed) {
                outcome.wasUnreadable = true;
            } else {
                outcome.faults.push_back(Format("{0}: {1}", command, error));
            }
        }
        // A refused tap is only counted, as something may lie in the way; every other command has
        // to succeed.
        if (!answer.ok && command.starts_with("tap ")) ++outcome.refusedTaps;
        if (!answer.ok && !command.starts_with("tap "))
            outcome.faults.push_back(command + ": " + answer.error);
        if (std::ranges::any_of(answer.battlePages,
                                [](const auto& page) { return !page.fightButton.interactable; }))
            outcome.faults.push_back("the stage that the battle page offers first cannot be started");
        if (command == "screens") {
            outcome.playedAStage = std::ranges::any_of(answer.screens, [](const Answer::Screen& screen) {
                return screen.className == "GameplayScreenUI";
            });
        }
        // The script ends with "progress", so when its answer could be read, last holds the save
        // that the game leaves.
        last = std::move(answer);
    }

    // What the game leaves must be a save that the next start reads.
    SavesManager reread;
    if (const auto problem = FromJson(last.progress, reread)) {
        outcome.faults.push_back(
            Format("the save that it leaves cannot be read: {0}: {1}", *problem, last.progress));
    }

    // Preferences are shared by the whole test process, so they are opened on this game's folder
    // and closed again before the next play opens another.
    Preferences::Open(data);
    outcome.wasKeptAside = Preferences::Has("Progress.Unreadable.1") &&
                           Preferences::GetString("Progress.Unreadable.1") == outcome.save;
    if (outcome.wasUnreadable != outcome.wasKeptAside) {
        outcome.faults.push_back(outcome.wasUnreadable ? "the unreadable save was not kept as it was stored"
                                                       : "a save was kept aside without being reported");
    }
    if (Preferences::Has("Progress.Unreadable.2")) outcome.faults.push_back("the save was kept aside twice");
    Preferences::Close();
}

class MutatedSavesTest : public testing::TestWithParam<int> {};

TEST_P(MutatedSavesTest, EachStartsOpensEveryPageAndPlaysWithoutAnErrorUnlessItWasUnreadable) {
    const int count = IsFullRun() ? SavesOfAShardInAFullRun : SavesOfAShardInCI;
    std::vector<Outcome> outcomes(count);
    std::vector<std::uint64_t> seeds(count);
    for (int index = 0; index < count; ++index) {
        // Mutations and base saves take turns, so that every kind meets every save.
        const int number = GetParam() * SavesOfAShardInAFullRun + index;
        // Shard 1, index 0 gives number 500: seed 501, mutation 500 % 7 = 3 and base save 71 % 3 =
        // 2. Any 21 numbers in a row bring each of the seven kinds together with each of the three
        // saves once.
        seeds[index] = static_cast<std::uint64_t>(number) + 1;
        // A generator for each save keeps its mutation independent of how many numbers the other
        // saves drew.
        std::mt19937_64 random(seeds[index]);
        outcomes[index].mutation = AllMutations[number % std::size(AllMutations)];
        const char* const base = BaseSaves[number / std::size(AllMutations) % std::size(BaseSaves)];
        outcomes[index].save = Mutate(base, outcomes[index].mutation, random);
    }

    for (int index = 0; index < count; ++index) Play(outcomes[index], seeds[index]);

    // These tallies only feed the printed summary; the faults alone decide whether the test
    // passes.
    std::map<std::string_view, int> kinds;
    int keptAside = 0, playedAStage = 0, refusedTaps = 0;
    for (int index = 0; index < count; ++index) {
        const Outcome& outcome = outcomes[index];
        ++kinds[NameOf(outcome.mutation)];
        keptAside += outcome.wasKeptAside;
        playedAStage += outcome.playedAStage;
        refusedTaps += outcome.refusedTaps;
        EXPECT_THAT(outcome.faults, IsEmpty())
            << "seed " << seeds[index] << ", " << NameOf(outcome.mutation) << ", the save: " << outcome.save;
    }
    std::string summary = Format("{0} saves:", count);
    for (const auto& [kind, number] : kinds) summary += Format(" {0} {1},", number, kind);
    std::cout << summary
              << Format(" {0} kept aside, {1} reached a stage, {2} taps refused\n", keptAside, playedAStage,
                        refusedTaps);
}

// One test for each shard, 0 to 9. A full run thus covers the seeds 1 to 5000 without a gap.
INSTANTIATE_TEST_SUITE_P(BySeed, MutatedSavesTest, testing::Range(0, Shards));

TEST(SaveMutationsTest, EachKindChangesTheSaveAsItsNameSays) {
    const std::string save = R"({"a":{"ID":3,"Rarity":1,"list":[1,2]},"text":"x\"y","flag":true})";
    // Parsing and writing must give back the same text, or the sizes and patterns below would show
    // the writer's changes and not the mutation's.
    ASSERT_EQ(JsonTree::Parse(save)->Write(), save);
    for (const Mutation mutation : AllMutations) {
        for (std::uint64_t seed = 1; seed <= 20; ++seed) {
            std::mt19937_64 random(seed);
            const std::string mutated = Mutate(save, mutation, random);
            SCOPED_TRACE(Format("{0}, seed {1}: {2}", NameOf(mutation), seed, mutated));
            const std::optional<JsonTree> tree = JsonTree::Parse(mutated);
            // A cut always drops at least the closing brace, so it can never parse; the other
            // kinds must leave readable JSON, to get past the game's parser.
            EXPECT_EQ(tree.has_value(), mutation != Mutation::CutShort);
            switch (mutation) {
                case Mutation::UnknownId:
                    // The pattern holds the neighbouring number to its old value; the changed one
                    // only has to be a number still.
                    EXPECT_THAT(mutated, testing::MatchesRegex(R"(.*"ID":[-0-9]+,"Rarity":1,.*)"));
                    break;
                case Mutation::UnknownEnum:
                    EXPECT_THAT(mutated, testing::MatchesRegex(R"(.*"ID":3,"Rarity":[-0-9]+,.*)"));
                    break;
                case Mutation::RemovedKey: EXPECT_LT(mutated.size(), save.size()); break;
                case Mutation::DuplicatedEntry: EXPECT_GT(mutated.size(), save.size()); break;
                // The remaining kinds may make the text longer or shorter, so they are held by the
                // parse check alone.
                default: break;
            }
        }
    }
}

}  // namespace

}  // namespace Tests
