#include <csignal>
#include <cstdlib>
#include <functional>
#include <map>

#include <sys/resource.h>
#include <unistd.h>

#include "Engine/Resources/JsonReader.h"
#include "Engine/Storage/Preferences.h"
#include "Tests/Game/Robustness/PlaytestProcess.h"
#include "Tests/Game/Robustness/RealSaves.h"
#include "Tests/Support/GameTest.h"
#include "Tests/Support/VirtualDisplay.h"

namespace Tests {

namespace {

namespace fs = std::filesystem;
using testing::Not;

/// Where the error output of a game goes that no test reads.
constexpr const char* Nowhere = "/dev/null";

using Answer = PlaytestAnswer;

/// The answer, or one that is not ok once the game has gone.
Answer Read(const std::optional<std::string>& line) {
    Answer answer;
    if (!line) {
        ADD_FAILURE() << "the game has ended";
        return answer;
    }
    EXPECT_EQ(FromJson(*line, answer), std::nullopt) << "an answer that cannot be read: " << *line;
    return answer;
}

/// The parts of the save that these tests follow.
struct Progress {
    void Describe(Fields& fields) {
        fields("completedLevels", completedLevels);
        fields("plays", plays);
        fields("currenciesData", currenciesData);
    }

    int completedLevels = 0;
    int plays = 0;
    SavedCurrencies currenciesData;
};

Progress ReadProgress(std::string_view text) {
    Progress progress;
    EXPECT_EQ(FromJson(text, progress), std::nullopt) << text;
    return progress;
}

/// What is stored in the data folder, read as the next start reads it.
std::string StoredSave(const fs::path& data) {
    Preferences::Open(data);
    std::string save = Preferences::GetString(SavesManager::PrefsKey);
    Preferences::Close();
    return save;
}

std::map<fs::path, std::string> FilesIn(const TemporaryFolder& scratch, const fs::path& folder) {
    std::map<fs::path, std::string> files;
    for (const auto& file : fs::directory_iterator(folder))
        files[file.path()] = scratch.Read(file.path().string());
    return files;
}

bool HasDamagedFile(const fs::path& folder) {
    return std::ranges::any_of(fs::directory_iterator(folder), [](const fs::directory_entry& file) {
        return file.path().filename().string().find("damaged") != std::string::npos;
    });
}

/// The first frame of the write-ahead log is larger than this. It is what a full disk refuses too.
void FillTheDisk() {
    std::signal(SIGXFSZ, SIG_IGN);
    const rlimit limit{1024, RLIM_INFINITY};
    setrlimit(RLIMIT_FSIZE, &limit);
}

/// Whether it comes true within half a minute.
bool Eventually(const std::function<bool()>& isTrue) {
    for (int tenth = 0; tenth < 300; ++tenth) {
        if (isTrue()) return true;
        usleep(100'000);
    }
    return isTrue();
}

int CountOf(std::string_view text, std::string_view part) {
    int count = 0;
    for (std::size_t at = text.find(part); at != std::string_view::npos; at = text.find(part, at + 1))
        ++count;
    return count;
}

/// A player who is eight stages on, stored by a game that ran as usual; the game's data folder is its
/// "Kelvarn" folder, where the real game looks for it too.
class HostileMachineTest : public testing::Test {
protected:
    HostileMachineTest() {
        scratch.Write("player.json", RealSaves::MidCampaign);
        PlaySession(data, "wait 2\n", "--seed 1 --progress " + (scratch.Path() / "player.json").string());
        before = StoredSave(data);
    }

    std::vector<std::string> Playtest(std::string_view seed = "1") const {
        return {PlaytestProcess::Program("kelvarn-playtest").string(), "--data", data.string(), "--seed",
                std::string(seed)};
    }

    /// The lobby's battle page starts the chosen stage for energy, which is saved at once.
    static void StartAStage(PlaytestProcess& game, std::vector<Answer>& answers) {
        for (const char* command : {"tap LobbyPageButton.button 2", "wait 0.5",
                                    "tap BattlePageUI.fightButton", "wait 3", "progress"}) {
            answers.push_back(Read(game.Ask(command)));
            EXPECT_TRUE(answers.back().ok) << command << ": " << answers.back().error;
        }
    }

    /// In the child, before the real game starts: as a player starts it from a menu of the virtual desktop,
    /// silent, with its data folder in the scratch folder.
    void StartedFromTheDesktop() const {
        setenv("XDG_DATA_HOME", scratch.Path().c_str(), 1);
        setenv("ALSOFT_DRIVERS", "none", 1);
        unsetenv("WAYLAND_DISPLAY");
        // Under the sanitizers: the desktop's libraries keep memory that the leak checker cannot name,
        // and the real game has none of the tool's rules for it.
        const char* const options = std::getenv("ASAN_OPTIONS");
        setenv("ASAN_OPTIONS", (std::string(options ? options : "") + ":detect_leaks=0").c_str(), 1);
    }

    /// It is in the lobby once the stage chests have told of the chosen stage.
    bool IsInTheLobby(const fs::path& log) const {
        return scratch.Read(log.string()).find("Stage: ") != std::string::npos;
    }

    TemporaryFolder scratch;
    fs::path data = scratch.Path() / "Kelvarn";
    std::string before;
};

std::vector<std::string> AllErrors(const std::vector<Answer>& answers) {
    std::vector<std::string> errors;
    for (const Answer& answer : answers)
        errors.insert(errors.end(), answer.errors.begin(), answer.errors.end());
    return errors;
}

int EnergyOf(std::string_view save) {
    return ReadProgress(save).currenciesData.AmountOf(ECurrencyType::Energy);
}

TEST_F(HostileMachineTest, OnAFullDiskTheGamePlaysOnKeepsWhatWasStoredAndStoresTheRestOnceThereIsRoom) {
    const auto refusals = testing::Each(HasSubstr("will be tried again"));

    for (const bool isThereRoomLater : {false, true}) {
        SCOPED_TRACE(isThereRoomLater ? "room is made while it plays" : "it ends with the disk full");
        PlaytestProcess game(Playtest(), {.setUp = FillTheDisk, .errors = Nowhere});
        std::vector<Answer> answers = {Read(game.Ask("wait 2"))};
        StartAStage(game, answers);
        EXPECT_THAT(AllErrors(answers), AllOf(Not(IsEmpty()), refusals));
        const std::string played = answers.back().progress;
        EXPECT_LT(EnergyOf(played), EnergyOf(before));

        if (isThereRoomLater) {
            const rlimit unlimited{RLIM_INFINITY, RLIM_INFINITY};
            ASSERT_EQ(prlimit(game.Id(), RLIMIT_FSIZE, &unlimited, nullptr), 0);
            // The stage's end is the next change that is saved, and it takes the energy spent with it.
            const Answer end = Read(game.Ask("play"));
            EXPECT_TRUE(end.ok) << end.error;
            EXPECT_THAT(end.errors, IsEmpty());
        }
        EXPECT_EQ(game.Finish(), 0);

        const std::string stored = StoredSave(data);
        EXPECT_FALSE(HasDamagedFile(data));
        if (isThereRoomLater) {
            EXPECT_EQ(ReadProgress(stored).plays, ReadProgress(before).plays + 1);
            EXPECT_EQ(EnergyOf(stored), EnergyOf(played));
        } else {
            EXPECT_TRUE(stored == before);
        }
    }
}

TEST_F(HostileMachineTest, InAReadOnlyDataFolderTheGameReadsTheSaveAndPlaysWithoutChangingIt) {
    // Root writes past any rights, so the folder is mounted read-only, in a mount space of the game's own.
    const std::string mountReadOnly =
        R"(mount --bind "$0" "$0" && mount -o remount,bind,ro "$0" "$0" && exec "$@")";
    const char* const unshare = geteuid() == 0 ? "-m" : "-rm";
    const std::string probe =
        Format(R"(unshare {0} sh -c '{1}' '{2}' sh -c '! touch "$0/x" 2>/dev/null' '{2}')", unshare,
               mountReadOnly, data.string());
    if (std::system(probe.c_str()) != 0) GTEST_SKIP() << "this machine cannot mount a folder read-only";

    std::vector<std::string> arguments = {"unshare", unshare, "sh", "-c", mountReadOnly, data.string()};
    for (const std::string& argument : Playtest()) arguments.push_back(argument);
    PlaytestProcess game(arguments, {.errors = Nowhere});
    std::vector<Answer> answers = {Read(game.Ask("wait 2")), Read(game.Ask("progress"))};
    EXPECT_EQ(ReadProgress(answers[1].progress).completedLevels, ReadProgress(before).completedLevels);
    StartAStage(game, answers);
    EXPECT_THAT(AllErrors(answers), AllOf(Not(IsEmpty()), testing::Each(HasSubstr("will be tried again"))));
    EXPECT_LT(EnergyOf(answers.back().progress), EnergyOf(before));
    EXPECT_EQ(game.Finish(), 0);

    EXPECT_TRUE(StoredSave(data) == before);
    EXPECT_FALSE(HasDamagedFile(data));
}

TEST_F(HostileMachineTest, ASecondGameOnTheFolderSaysSoAndTheFirstPlaysOnAndSaves) {
    PlaytestProcess first(Playtest(), {.errors = Nowhere});
    ASSERT_TRUE(Read(first.Ask("wait 1")).ok);
    const auto files = FilesIn(scratch, data);

    // The real game looks for its data where the desktop keeps players' data. It says why it stops in a box
    // too, and waits until the player has closed it.
    const VirtualDisplay display;
    const fs::path message = scratch.Path() / "message";
    PlaytestProcess second({PlaytestProcess::Program("kelvarn").string()},
                           {.setUp = [&] { StartedFromTheDesktop(); }, .errors = message});
    ASSERT_TRUE(Eventually([] { return VirtualDisplay::IsShowing("Kelvarn cannot run"); }));
    EXPECT_THAT(
        scratch.Read(message.string()),
        AllOf(HasSubstr("Kelvarn cannot run."), HasSubstr("already running"), HasSubstr("Close it first")));
    VirtualDisplay::PressKey("Kelvarn cannot run", "Return");
    EXPECT_EQ(second.Finish(), EXIT_FAILURE);
    PlaytestProcess secondTool(Playtest("2"), {.errors = message});
    EXPECT_EQ(secondTool.Finish(), EXIT_FAILURE);
    EXPECT_THAT(scratch.Read(message.string()), HasSubstr("already running"));
    EXPECT_TRUE(FilesIn(scratch, data) == files);

    std::vector<Answer> answers;
    StartAStage(first, answers);
    EXPECT_THAT(AllErrors(answers), IsEmpty());
    EXPECT_EQ(first.Finish(), 0);
    EXPECT_TRUE(StoredSave(data) == answers.back().progress);
}

TEST_F(HostileMachineTest, WithoutASoundDeviceTheRealGameRunsSilentAndEndsWithItsSaveWhole) {
    const VirtualDisplay display;
    const fs::path log = scratch.Path() / "log";
    PlaytestProcess game({PlaytestProcess::Program("kelvarn").string()},
                         {.setUp = [&] { StartedFromTheDesktop(); }, .errors = log});
    ASSERT_TRUE(Eventually([&] { return IsInTheLobby(log); })) << scratch.Read(log.string());
    kill(game.Id(), SIGTERM);
    EXPECT_EQ(game.Finish(), 0) << scratch.Read(log.string());

    const std::string said = scratch.Read(log.string());
    EXPECT_THAT(said, HasSubstr("There is no sound device; the game runs silent."));
    EXPECT_THAT(said, Not(HasSubstr("[error]")));
    EXPECT_EQ(ReadProgress(StoredSave(data)).completedLevels, ReadProgress(before).completedLevels);
    EXPECT_EQ(ReadProgress(StoredSave(data)).plays, ReadProgress(before).plays);
}

TEST_F(HostileMachineTest, OnAFullDiskTheRealGameTellsThePlayerOnceAndPlaysOn) {
    const VirtualDisplay display;
    const fs::path log = scratch.Path() / "log";
    const std::string box = "Kelvarn cannot save";
    const std::string_view refusal = "will be tried again";
    const auto startedOnAFullDisk = [&] {
        FillTheDisk();
        StartedFromTheDesktop();
    };
    PlaytestProcess game({PlaytestProcess::Program("kelvarn").string()},
                         {.setUp = startedOnAFullDisk, .errors = log});
    // The lobby stores what it changes on its way in, which the disk refuses.
    ASSERT_TRUE(Eventually([&] { return VirtualDisplay::IsShowing(box); })) << scratch.Read(log.string());
    EXPECT_EQ(CountOf(scratch.Read(log.string()), refusal), 1);
    VirtualDisplay::PressKey(box, "Return");
    ASSERT_TRUE(Eventually([&] { return IsInTheLobby(log); })) << scratch.Read(log.string());

    // Turning to another program stores again. The disk refuses that too, and now it is only logged.
    VirtualDisplay::Drive("^Kelvarn$", "windowfocus --sync %1");
    VirtualDisplay::FocusDesktop();
    EXPECT_TRUE(Eventually([&] { return CountOf(scratch.Read(log.string()), refusal) >= 2; }));
    usleep(500'000);
    EXPECT_FALSE(VirtualDisplay::IsShowing(box));
    // A box shown by mistake would hold the game.
    VirtualDisplay::PressKey(box, "Return");

    kill(game.Id(), SIGTERM);
    EXPECT_EQ(game.Finish(), 0) << scratch.Read(log.string());
    EXPECT_TRUE(StoredSave(data) == before);
    EXPECT_FALSE(HasDamagedFile(data));
}

/// When the warrior chest of the store was last opened for a video.
struct WarriorChestOpening {
    struct Chest {
        void Describe(Fields& fields) { fields("LastRewardedChestTime", LastRewardedChestTime); }
        std::int64_t LastRewardedChestTime = 0;
    };
    struct Chests {
        void Describe(Fields& fields) { fields("WarriorChest", WarriorChest); }
        Chest WarriorChest;
    };

    void Describe(Fields& fields) { fields("storeChestsData", storeChestsData); }
    Chests storeChestsData;
};

TEST(AdLoadsTest, WhenNoVideoEverLoadsTheVideoButtonsShowThatAndPayNothingAndTheGamePlaysOn) {
    for (const bool doLoadsFail : {false, true}) {
        SCOPED_TRACE(doLoadsFail ? "every load fails" : "videos load");
        const TemporaryFolder data, files;
        files.Write("player.json", RealSaves::MidCampaign);
        files.Write("Resources/Platform/Settings.yaml", Format("adLoadsFail: {0}", doLoadsFail));
        // The first video button of the store opens its warrior chest.
        const std::string commands =
            Format("wait 8\ntap LobbyPageButton.button 4\nwait 1\ntap RewardedButton.{0} 0\nwait 7\n",
                   doLoadsFail ? "loadingStateObject" : "readyStateObject");
        const std::string options =
            Format("--seed 1 --progress {0}/player.json --resources {0}/Resources", files.Path().string());

        WarriorChestOpening opening;
        EXPECT_EQ(FromJson(PlaySession(data.Path(), commands, options), opening), std::nullopt);
        EXPECT_EQ(opening.storeChestsData.WarriorChest.LastRewardedChestTime == 0, doLoadsFail);
    }
}

}  // namespace

}  // namespace Tests
