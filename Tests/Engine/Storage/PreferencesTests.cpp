/*
 * Tests that stored preferences survive restarts, kills, damage, a full disk and missing rights.
 * Preferences is shared by the whole process, so the fixture opens it on a temporary folder and
 * closes it again. Crashes are real: RunAndKill forks a child that works on the same folder and
 * dies by SIGKILL, after which the parent opens the folder and looks at what was stored.
 * Restriction and a file size limit make the system itself refuse reads or writes.
 */
#include <csignal>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "Engine/Host/FrameLoop.h"
#include "Engine/Storage/Preferences.h"
#include "Tests/Support/EngineTest.h"
#include "Tests/Support/Probe.h"

namespace Tests {
namespace {

namespace fs = std::filesystem;

class PreferencesTest : public EngineTest {
protected:
    // The body runs before the members are destroyed, so the preferences are closed while the
    // folder object still exists.
    ~PreferencesTest() override { Preferences::Close(); }

    void Open() const { Preferences::Open(folder); }

    void Reopen() const {
        Preferences::Close();
        Open();
    }

    /// Runs another game on the folder, which is killed when the script ends, if not before.
    void RunAndKill(const std::function<void()>& script) const {
        // The child starts with a copy of the parent's objects and reactions, and its own changes
        // stay with it; the parent can judge them by the files alone. Preferences must be closed
        // in the parent first, because a second opening of the folder is refused.
        const pid_t child = fork();
        if (child == 0) {
            Open();
            script();
            // SIGKILL cannot be caught, so no destructor or exit handler gets to store anything
            // late.
            raise(SIGKILL);
        }
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
    }

    static void Store(std::string_view key, int value) {
        Preferences::SetInt(key, value);
        Preferences::Flush();
    }

    // Maps file names to contents, so comparing two results notices added, removed and changed
    // files alike.
    std::map<fs::path, std::string> Files() const {
        std::map<fs::path, std::string> files;
        for (const auto& file : fs::directory_iterator(folder))
            files[file.path().filename()] = data.Read(file.path().string());
        return files;
    }

    // Must stay above folder, whose initial value is built from it. The folder's name holds %, ?
    // and #, which have a meaning of their own in URIs.
    TemporaryFolder data;
    fs::path folder = data.Path() / "Saved 100% of a ?game#";
};

/// Takes rights away from files, and for as long from root, who would ignore them.
class Restriction {
public:
    Restriction(fs::path folder, fs::perms fileRights) : folder(std::move(folder)) {
        // Lets another user pass through the parent folder, without which the files could not be
        // reached at all.
        permissions(this->folder.parent_path(), fs::perms(0755));
        // Comes before the change of user, because changing rights takes the owner or root.
        SetRights(fs::perms(0555), fileRights);
        if (isRoot) {
            EXPECT_EQ(seteuid(Nobody), 0);
        }
    }

    // Undoes the constructor in reverse: root has to be regained before the rights can be given
    // back.
    ~Restriction() {
        if (isRoot) {
            EXPECT_EQ(seteuid(0), 0);
        }
        SetRights(fs::perms(0755), fs::perms(0644));
    }

private:
    static constexpr uid_t Nobody = 65534;

    void SetRights(fs::perms ofFolder, fs::perms ofFiles) const {
        permissions(folder, ofFolder);
        for (const auto& file : fs::directory_iterator(folder)) permissions(file, ofFiles);
    }

    fs::path folder;
    // Is set before the constructor's body gives up root. Asking again in the destructor would
    // find the other user and leave root unrestored.
    bool isRoot = geteuid() == 0;
};

TEST_F(PreferencesTest, ValuesKeepTheirTypeAndEveryByteAcrossARestart) {
    // The length is given because the text contains a zero byte, at which a plain literal would be
    // cut off.
    const std::string text("'); DROP TABLE preferences; \0 \xff", 31);
    Open();
    Preferences::SetString("text", text);
    Preferences::SetString("digits", "12");
    Preferences::SetString("empty", "");
    Preferences::SetInt("number", -7);
    Reopen();

    EXPECT_EQ(Preferences::GetString("text"), text);
    EXPECT_EQ(Preferences::GetString("digits"), "12");
    // The string "12" is not converted: asking for it as a number gives 0.
    EXPECT_EQ(Preferences::GetInt("digits"), 0);
    EXPECT_EQ(Preferences::GetInt("number"), -7);
    EXPECT_TRUE(Preferences::Has("empty"));
    EXPECT_FALSE(Preferences::Has("absent"));
}

TEST_F(PreferencesTest, AFlushOutsideAFrameSurvivesAKill) {
    // Outside a frame a flush stores at once. The second value is set but not flushed, so it dies
    // with the process.
    RunAndKill([] {
        Store("flushed", 1);
        Preferences::SetInt("unflushed", 1);
    });
    Open();
    EXPECT_TRUE(Preferences::Has("flushed"));
    EXPECT_FALSE(Preferences::Has("unflushed"));
}

Routine DieAtEndOfFrame() {
    co_await EndOfFrame();
    raise(SIGKILL);
}

TEST_F(PreferencesTest, AllFlushesOfAFrameAreStoredTogetherBeforeItEnds) {
    const Ref<Probe> shop = SceneObject::Create("Shop")->Add<Probe>();
    // Set before the forks, so both children inherit it.
    Probe::reactions["Shop.Frame"] = [](Probe&) { Store("price", 1); };

    RunAndKill([] {
        // Dies after Frame has flushed the price but before the frame's flushes are stored, so
        // nothing may be found.
        Probe::reactions["Shop.LateFrame"] = [](Probe&) { raise(SIGKILL); };
        RunFrames();
    });
    Open();
    EXPECT_FALSE(Preferences::Has("price"));
    Preferences::Close();

    RunAndKill([&] {
        Probe::reactions["Shop.LateFrame"] = [](Probe&) { Store("goods", 1); };
        // Dies at the end-of-frame stage, by which time both flushes must have been stored.
        shop->StartRoutine(DieAtEndOfFrame());
        RunFrames();
    });
    Open();
    EXPECT_TRUE(Preferences::Has("price") && Preferences::Has("goods"));
}

TEST_F(PreferencesTest, ADamagedFileIsMovedAsideAndNeverOverwritten) {
    Open();
    // Makes the file large enough to be halved and to have 4096 bytes replaced behind its first
    // 4096.
    Preferences::SetString("long", std::string(50'000, 'x'));
    Preferences::Close();
    // Read after closing, when the stored value is in the main file.
    const std::string whole = Files().at("preferences.db");
    const std::string damaged[] = {"not a database at all, but a text", whole.substr(0, whole.size() / 2),
                                   std::string(whole).replace(4096, 4096, 4096, '\x55')};

    for (const std::string& content : damaged) {
        // Replaces the healthy file of the previous round, so each round starts from a damage of
        // its own. The numbered copies checked at the end show that no earlier one was
        // overwritten.
        data.Write((folder / "preferences.db").string(), content);
        Open();
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("is damaged. It has been moved to")));
        EXPECT_FALSE(Preferences::Has("long"));
        Store("fresh", 1);
        Reopen();
        EXPECT_TRUE(Preferences::Has("fresh"));
        Preferences::Close();
    }
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(Files().at("preferences.db.damaged-" + std::to_string(i + 1)) == damaged[i]);
}

TEST_F(PreferencesTest, AFullDiskLeavesTheStoredDataWholeAndTheNextFlushTriesAgain) {
    const auto limitFileSize = [](rlim_t bytes) {
        // Exceeding the limit raises a signal that ends the process by default; once it is
        // ignored, the write fails with an error instead.
        std::signal(SIGXFSZ, SIG_IGN);
        // Lowers the soft limit alone. With the hard limit left open, the soft one can be raised
        // again afterwards.
        const rlimit limit{bytes, RLIM_INFINITY};
        setrlimit(RLIMIT_FSIZE, &limit);
    };
    const auto failToStore = [&] {
        limitFileSize(40'000);
        // 100,000 bytes cannot fit under the limit of 40,000, and the coins flushed along with
        // them must fail too. The stored 10 therefore stays, rather than half of the change.
        Preferences::SetString("goods", std::string(100'000, 'x'));
        Store("coins", 5);
        limitFileSize(RLIM_INFINITY);
    };

    RunAndKill([&] {
        Store("coins", 10);
        failToStore();
    });
    Open();
    EXPECT_EQ(Preferences::GetInt("coins"), 10);
    EXPECT_FALSE(Preferences::Has("goods"));

    Preferences::StoringRefused.Add(Forever, [](std::string_view reason) { Note(std::string(reason)); });
    failToStore();
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("will be tried again")));
    EXPECT_THAT(TakeNotes(), ElementsAre(HasSubstr("error")));
    // The refused value is already what the running game reads; the next flush, with the limit
    // gone, brings it to the disk.
    EXPECT_EQ(Preferences::GetInt("coins"), 5);
    Preferences::Flush();
    EXPECT_THAT(TakeNotes(), IsEmpty());
    Reopen();
    EXPECT_EQ(Preferences::GetInt("coins"), 5);
    EXPECT_EQ(Preferences::GetString("goods").size(), 100'000u);
}

TEST_F(PreferencesTest, AReadOnlyFolderIsReadAndWrittenOnceThatIsAllowed) {
    Preferences::StoringRefused.Add(Forever, [](std::string_view reason) { Note(std::string(reason)); });
    for (const bool wasKilled : {true, false}) {
        SCOPED_TRACE(wasKilled ? "with a write-ahead log left over" : "after a clean exit");
        RunAndKill([&] {
            Store("coins", 10);
            // Closing first leaves a clean folder. Without it the kill leaves a write-ahead log,
            // which then has to be read without the right to write.
            if (!wasKilled) Preferences::Close();
        });
        {
            // Lives until the end of this block, so the rights are back before Reopen, whose
            // closing and opening must save the refused 5.
            const Restriction readOnly(folder, fs::perms(0444));
            Open();
            EXPECT_EQ(Preferences::GetInt("coins"), 10);
            Store("coins", 5);
            EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("will be tried again")));
            EXPECT_THAT(TakeNotes(), ElementsAre(HasSubstr("error")));
        }
        Reopen();
        EXPECT_EQ(Preferences::GetInt("coins"), 5);
        Preferences::Close();
    }
}

TEST_F(PreferencesTest, AFileThatCannotBeReadStopsTheGameRatherThanBeingReplaced) {
    RunAndKill([] { Store("coins", 10); });
    // The folder can still be listed, but its files cannot be read. Opening has to throw, since
    // starting afresh would lose the stored coins.
    const Restriction unreadable(folder, fs::perms::none);
    EXPECT_THAT([&] { Open(); }, testing::ThrowsMessage<StorageUnavailable>(HasSubstr("cannot be read")));
}

TEST_F(PreferencesTest, ASecondGameOnTheFolderStopsAndChangesNothing) {
    Open();
    Store("coins", 10);
    const auto before = Files();

    // The second opening comes from the same process and is refused as well. The first stays
    // usable, as the coins read afterwards show.
    EXPECT_THAT([&] { Open(); }, testing::ThrowsMessage<StorageUnavailable>(HasSubstr("already running")));
    EXPECT_TRUE(Files() == before);
    EXPECT_EQ(Preferences::GetInt("coins"), 10);
}

}  // namespace
}  // namespace Tests
