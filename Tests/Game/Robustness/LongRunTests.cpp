// Stage after stage in one process, the game must hold no more objects, tweens, routines, listeners or memory
// than it did once the first few were played.
//
// The campaign player clears one stage after another, leaving the results for the lobby; every reading is
// taken there, once the screens are still and whatever popped up is closed. One run never draws, and reads
// the game's memory from outside; the other asks for the counts after every stage, which draws the lobby, so
// that its memory includes the renderer and the pictures it has made.
//
// The rule: from the settled reading on, each count stays within 5% (and 3) of the highest count read up to
// it, and the memory within 6 MB of the highest memory read up to it. Without drawing the memory also stays
// under 150 MB. The drawn run's memory grows in blocks of about 8 MB while the lobby shows pictures it has
// not drawn before, which the atlas then keeps, for the first dozen stages or so, and now and then holds one
// block more for a while; so it is held only in the full run, from three fifths of the way on, within 10 MB.
// Under the address checker the memory tells nothing of the game's own, and only the counts are held.
//
// KELVARN_FULL_RUN=1 plays fifty stages; without it a short run plays six.

#include <cstdlib>
#include <iostream>

#include "Engine/Resources/JsonReader.h"
#include "Tests/Game/Robustness/PlaytestProcess.h"
#include "Tests/Support/GameTest.h"

namespace Tests {

namespace {

int StagesToPlay() {
    return IsFullRun() ? 50 : 6;
}

/// Stages played before the counts and the memory are expected to hold still.
int SettlingStages() {
    return IsFullRun() ? 5 : 2;
}

/// The address checker keeps freed memory aside for a while and shadows all of it, so that the memory of a
/// checked game says nothing of the game's own.
#ifdef __SANITIZE_ADDRESS__
constexpr bool IsMemoryTelling = false;
#else
constexpr bool IsMemoryTelling = true;
#endif

constexpr double MostMegabytes = 150;
constexpr double MegabytesOfGrowth = 6;
// The renderer's memory comes in blocks of about 8 MB, and it may hold one more for a few stages.
constexpr double DrawnMegabytesOfGrowth = 10;

/// Past the tutorials of the first stages, so that every stage is started the same way.
constexpr std::string_view Save =
    R"({"isFirstLevelCompleted":true,"completedLevels":2,"lastNewTurretUsed":true,
 "tutorialsData":{"completedTutorials":[0,1,2,3,4,5,6,7,8,9,10,11,12]}})";

using Answer = PlaytestAnswer;

struct Cleared : Answer {
    void Describe(Fields& fields) {
        Answer::Describe(fields);
        fields("cleared", cleared);
        fields("attempts", attempts);
    }
    bool cleared = false;
    int attempts = 0;
};

struct Counts : Answer {
    void Describe(Fields& fields) {
        Answer::Describe(fields);
        fields("objects", objects);
        fields("tweens", tweens);
        fields("routines", routines);
        fields("listeners", listeners);
    }
    std::int64_t objects = 0;
    std::int64_t tweens = 0;
    std::int64_t routines = 0;
    std::int64_t listeners = 0;
};

struct Components : Answer {
    struct Any {
        void Describe(Fields&) {}
    };
    void Describe(Fields& fields) {
        Answer::Describe(fields);
        fields("components", components);
    }
    std::vector<Any> components;
};

/// The answer to a command, read as T; a failure is added and None returned when there is none, when it
/// cannot be read, or when the game logged an error on the way.
template <class T>
std::optional<T> Ask(PlaytestProcess& game, const std::string& command) {
    const std::optional<std::string> line = game.Ask(command);
    if (!line) {
        ADD_FAILURE() << command << ": the game has ended";
        return std::nullopt;
    }
    T answer;
    if (const std::optional<std::string> problem = FromJson(*line, answer)) {
        ADD_FAILURE() << command << ": " << *problem << " in " << *line;
        return std::nullopt;
    }
    EXPECT_TRUE(answer.errors.empty()) << command << ": " << *line;
    return answer;
}

/// Sends a command that must succeed.
bool Do(PlaytestProcess& game, const std::string& command) {
    const std::optional<Answer> answer = Ask<Answer>(game, command);
    EXPECT_TRUE(answer && answer->ok) << command << ": " << (answer ? answer->error : "");
    return answer && answer->ok;
}

/// Closes what popped up in the lobby, the top one first, by its own buttons.
void ClosePopups(PlaytestProcess& game) {
    for (int closed = 0; closed < 10; ++closed) {
        const std::optional<Components> popups = Ask<Components>(game, "get PopupUI");
        if (!popups || popups->components.empty()) return;
        const std::size_t top = popups->components.size() - 1;
        bool isClosed = false;
        for (const char* field : {"closeButton", "closeButtons"}) {
            const std::optional<Answer> tapped = Ask<Answer>(game, Format("tap PopupUI.{0} {1}", field, top));
            if ((isClosed = tapped && tapped->ok)) break;
        }
        if (!isClosed) {
            ADD_FAILURE() << "a popup in the lobby cannot be closed";
            return;
        }
        Do(game, "wait 2");
    }
    ADD_FAILURE() << "popups keep coming in the lobby";
}

struct Reading {
    int stage = 0;   // The normal stage just cleared.
    int played = 0;  // Stage attempts so far, lost ones included.
    double megabytes = 0;
    std::optional<Counts> counts;
};

/// Clears stage after stage from the save until so many have been played and the settled reading has two
/// after it, reading the memory, and the counts if asked, in the lobby after each.
std::vector<Reading> PlayInARow(bool withCounts) {
    const TemporaryFolder data;
    const TemporaryFolder start;
    start.Write("save.json", Save);
    PlaytestProcess game(data.Path(), Format("--seed 7 --progress '{0}/save.json'", start.Path().string()));
    std::vector<Reading> readings;
    if (!Do(game, "wait 5")) return readings;

    int played = 0;
    int settledReadings = 0;
    for (int stage = 3; played < StagesToPlay() || settledReadings < 3; ++stage) {
        SCOPED_TRACE(Format("stage {0}", stage));
        const std::optional<Cleared> cleared = Ask<Cleared>(game, Format("campaign {0}", stage));
        if (!cleared || !cleared->ok || !cleared->cleared) {
            ADD_FAILURE() << "stage " << stage << " was not cleared"
                          << (cleared ? ": " + cleared->error : "");
            break;
        }
        played += cleared->attempts;

        // The results take a moment to offer their button; the lobby a few to load.
        if (!Do(game, "wait 2") || !Do(game, "tap LevelCompletedScreenUI.continueButton") ||
            !Do(game, "wait 5"))
            break;
        ClosePopups(game);
        // The tool keeps the log lines that nobody has asked for; they are its memory, not the game's.
        Do(game, "log");

        Reading& reading = readings.emplace_back(Reading{.stage = stage, .played = played});
        if (withCounts) {
            reading.counts = Ask<Counts>(game, "stats");
            EXPECT_TRUE(reading.counts && reading.counts->ok) << reading.counts.value_or(Counts()).error;
        }
        reading.megabytes = game.ResidentMegabytes();
        EXPECT_GT(reading.megabytes, 0);
        if (reading.counts) {
            std::cout << Format(
                "stage {0}, {1} played: {2} objects, {3} tweens, {4} routines, {5} listeners, "
                "{6} MB\n",
                stage, played, reading.counts->objects, reading.counts->tweens, reading.counts->routines,
                reading.counts->listeners, reading.megabytes);
        } else {
            std::cout << Format("stage {0}, {1} played: {2} MB\n", stage, played, reading.megabytes);
        }
        if (played >= SettlingStages()) ++settledReadings;
    }
    EXPECT_EQ(game.Finish(), 0);
    return readings;
}

/// The first reading after so many stages were played.
std::size_t SettledAt(const std::vector<Reading>& readings, int played) {
    std::size_t settled = 0;
    while (settled + 1 < readings.size() && readings[settled].played < played) ++settled;
    return settled;
}

/// From the settled reading on, the memory grows by a few megabytes at most over the highest read up to it.
void ExpectFlatMemory(const std::vector<Reading>& readings, std::size_t settled, double growth) {
    if (!IsMemoryTelling) return;
    double highest = 0;
    for (std::size_t i = 0; i <= settled; ++i) highest = std::max(highest, readings[i].megabytes);
    for (std::size_t i = settled + 1; i < readings.size(); ++i) {
        EXPECT_LE(readings[i].megabytes, highest + growth)
            << "stage " << readings[i].stage << " against stage " << readings[settled].stage;
    }
}

TEST(LongRunTest, StagesInARowWithoutDrawingKeepTheMemoryFlatAndSmall) {
    const std::vector<Reading> readings = PlayInARow(false);
    ASSERT_GE(readings.size(), 3u);
    ExpectFlatMemory(readings, SettledAt(readings, SettlingStages()), MegabytesOfGrowth);
    for (const Reading& reading : readings)
        EXPECT_TRUE(!IsMemoryTelling || reading.megabytes < MostMegabytes)
            << reading.megabytes << " MB at stage " << reading.stage;
}

TEST(LongRunTest, StagesInARowKeepTheCountsFlat) {
    const std::vector<Reading> readings = PlayInARow(true);
    ASSERT_GE(readings.size(), 3u);
    for (const Reading& reading : readings) ASSERT_TRUE(reading.counts) << "stage " << reading.stage;

    const std::size_t settled = SettledAt(readings, SettlingStages());
    constexpr std::int64_t Counts::*Kinds[] = {&Counts::objects, &Counts::tweens, &Counts::routines,
                                               &Counts::listeners};
    constexpr const char* Names[] = {"objects", "tweens", "routines", "listeners"};
    for (std::size_t kind = 0; kind < std::size(Kinds); ++kind) {
        std::int64_t bound = 0;
        for (std::size_t i = 0; i <= settled; ++i)
            bound = std::max(bound, readings[i].counts.value().*Kinds[kind]);
        bound += bound / 20 + 3;
        for (std::size_t i = settled + 1; i < readings.size(); ++i) {
            EXPECT_LE(readings[i].counts.value().*Kinds[kind], bound)
                << Names[kind] << " at stage " << readings[i].stage;
        }
    }
    // A short run ends before the drawn memory has settled.
    if (IsFullRun())
        ExpectFlatMemory(readings, SettledAt(readings, StagesToPlay() * 3 / 5), DrawnMegabytesOfGrowth);
}

}  // namespace

}  // namespace Tests
