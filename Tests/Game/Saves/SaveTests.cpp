/*
 * Checks what a save does at the start of a game and what its counters do at their limits. Some
 * tests launch the game in this process and look at the stored text, while one runs the playtest
 * tool twice on the same folder. Unreadable saves are set aside in the preferences under numbered
 * keys, and the game then begins with the grant of a first run.
 */
#include <climits>

#include "Engine/Storage/Preferences.h"
#include "Platform/Device/Device.h"
#include "Tests/Support/GameTest.h"

namespace Tests {

namespace {

using testing::Not;
using SaveTest = GameTest;

TEST_F(SaveTest, AFirstRunStoresItsGrantAndAnnouncesItOnce) {
    // The listener is added before the launch, since the grant is announced during it.
    EventBus::CurrencyAmountChanged.Add(Forever,
                                        [](ECurrencyType currency) { Note(Format("{0}", currency)); });
    Launch();
    EXPECT_THAT(TakeNotes(), ElementsAre("Soft"));
    EXPECT_THAT(Stored(),
                AllOf(testing::StartsWith(
                          R"({"isSoundsEnabled":true,"isMusicEnabled":true,"isVibrationEnabled":false,)"),
                      HasSubstr(R"("currenciesData":{"currencyDatas":[{"Currency":0,"Amount":3200}]})")));
    EXPECT_FALSE(Platform::Haptics::IsEnabled());
}

TEST_F(SaveTest, ASecondStartReadsTheSaveOfTheFirst) {
    const TemporaryFolder folder;
    resources.Write("save.json", R"({"plays":7,"unknown":[1]})");
    // Only the first run is given the save; the second finds it through the shared folder. The
    // absence of 3200 shows that a game with a save gets no first grant.
    const std::string first = RunPlaytest(folder.Path(), "wait 2\nscreens\nprogress\n",
                                          "--progress " + (resources.Path() / "save.json").string());
    EXPECT_THAT(first, AllOf(HasSubstr(R"(\"plays\":7)"), Not(HasSubstr("3200"))));
    EXPECT_THAT(RunPlaytest(folder.Path(), "wait 2\nprogress\n"), HasSubstr(R"(\"plays\":7)"));
}

class UnreadableSaveTest : public GameTest, public testing::WithParamInterface<int> {};

TEST_P(UnreadableSaveTest, IsKeptAsideBesideEarlierOnesAndTheGameStartsAnew) {
    // The first text ends inside a key, the second is valid JSON with a text where a number
    // belongs, and the third nests deep enough to exhaust the stack of a reader that recurses
    // without a limit.
    const std::string texts[] = {R"({"plays":7,"complet)", R"({"plays":7,"completedLevels":"3"})",
                                 std::string(500'000, '[')};
    // Number 1 is taken, so the new copy has to go to number 2 and leave this one as it is.
    Preferences::SetString("Progress.Unreadable.1", "earlier");
    Launch(texts[GetParam()]);
    // Closing and opening again makes the checks read what was stored, not what was still held in
    // memory.
    Preferences::Close();
    Preferences::Open(data.Path());

    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("cannot be read")));
    EXPECT_EQ(Preferences::GetString("Progress.Unreadable.1"), "earlier");
    // Compared inside EXPECT_TRUE so that a failure does not print half a million characters.
    EXPECT_TRUE(Preferences::GetString("Progress.Unreadable.2") == texts[GetParam()]);
    EXPECT_THAT(Stored(), AllOf(HasSubstr(R"("plays":0)"), HasSubstr("3200")));
}

// The end of the range is exclusive: 0, 1 and 2 are the indices into the texts of the test, and
// both must grow together.
INSTANTIATE_TEST_SUITE_P(CutShortMistypedAndEndless, UnreadableSaveTest, testing::Range(0, 3));

TEST_F(SaveTest, CurrenciesAreSpentOnlyWhenTheySufficeAndNeverWrap) {
    Launch();
    Add(ECurrencyType::Hard, 9);
    EventBus::CurrencyAmountChanged.Add(
        Forever, [](ECurrencyType currency) { Note(Format("{0}", GetAmount(currency))); });
    EXPECT_FALSE(Spend(ECurrencyType::Hard, 10));
    EXPECT_TRUE(Spend(ECurrencyType::Hard, 9));
    Add(ECurrencyType::Soft, INT_MAX);
    // The refused spending announces nothing. The accepted one leaves 9 - 9 = 0, and 3200 +
    // INT_MAX stops at INT_MAX.
    EXPECT_THAT(TakeNotes(), ElementsAre("0", "2147483647"));
    EXPECT_THAT(Stored(), HasSubstr(R"([{"Currency":0,"Amount":2147483647},{"Currency":1,"Amount":0}])"));
}

TEST_F(SaveTest, BlueprintsAreCountedByKeyAndForLife) {
    Launch();
    BlueprintsData<int>& blueprints = Global::SavesManager().TurretsBlueprintsData();
    blueprints.Add(7, 5);
    EXPECT_TRUE(blueprints.Spend(7, 3));
    EXPECT_FALSE(blueprints.Spend(7, 3));
    // A key without an entry refuses even an amount of 0.
    EXPECT_FALSE(blueprints.Spend(8, 0));
    EXPECT_THAT(Stored(), HasSubstr(R"({"entries":[{"key":7,"amount":2}],"receivedBlueprints":5})"));

    // The entry holds 2 and the lifetime count 5, as spending does not lower the latter; both stop
    // at INT_MAX.
    blueprints.Add(7, INT_MAX);
    EXPECT_EQ(blueprints.GetAmount(7), INT_MAX);
    EXPECT_EQ(blueprints.ReceivedBlueprints(), INT_MAX);
}

TEST_F(SaveTest, ADailyGiftComesBackOnAnyOtherDay) {
    Launch();
    SavesManager& save = Global::SavesManager();
    save.ReceiveFreeCoins();
    EXPECT_TRUE(save.IsAdCoinsAvailable());
    // The moves add up: 11 hours later is still the same day, 12 hours later is the next one, and
    // 25 hours back from there is the day before the first. A clock set back therefore also brings
    // the gift back.
    for (const auto& [hours, isAvailable] :
         {std::pair(11, false), std::pair(1, true), std::pair(-25, true)}) {
        host.MoveClock(hours * 3600);
        EXPECT_EQ(save.IsFreeCoinsAvailable(), isAvailable);
    }
}

}  // namespace

}  // namespace Tests
