/*
 * Checks the periods of the special packs and the texts of their dates and remaining times.
 * Purchases are counted by set and item, and a count is cleared by a check made after its period
 * has ended, not by the passing of time. The date tests set the wall clock and its offset
 * themselves, because reading and writing depend on it.
 */
#include "Tests/Support/TimedFeaturesTest.h"

namespace Tests {

namespace {

using namespace std::chrono_literals;
using SpecialPackTest = TimedFeaturesTest;
using enum SpecialPackData::SpecialPackSetType;

TEST_F(SpecialPackTest, AnOfferSellsOutUntilTheCheckThatBeginsTheNextPeriod) {
    Start();
    packs.AddItemData(Weekly, 0, 1);
    packs.AddItemData(Daily, 0, 1);
    EXPECT_TRUE(packs.IsAnyFreeItemAvailableInAllPacks());
    packs.AddItemData(Daily, 0, 1);
    Pass(27 * Hour);
    // The daily period is over after 27 hours, yet the offer stays sold out until the check below.
    EXPECT_FALSE(packs.IsAnyFreeItemAvailableInAllPacks());

    packs.OnSpecialItemChanged.Add(Forever, [] { Note("changed"); });
    packs.CheckAndUpdateAllSpecialItems();
    EXPECT_THAT(TakeNotes(), ElementsAre("changed"));
    EXPECT_TRUE(packs.IsAnyFreeItemAvailableInAllPacks());
    EXPECT_EQ(packs.GetRecievedRewards(Weekly, 0), 1);
    // The new period begins at the check. Counted from the end of the old one, only 21 of the 24
    // hours would be left.
    EXPECT_EQ(packs.GetTimeUntilNextUpdate(Daily), 24h);
}

TEST_F(SpecialPackTest, APeriodStartThatCannotBeReadBecomesNow) {
    Start(
        R"({"specialPackData":{"dailyLastUpdateDate":"yesterday","dailySpecialPackItemsData":[{"ID":0,"Recieved":2}]}})");
    EXPECT_GT(packs.GetTimeUntilNextUpdate(Daily), 23h);
    // Replacing the unreadable date does not count as a new period, so the purchases are kept.
    EXPECT_EQ(packs.GetRecievedRewards(Daily, 0), 2);
    EXPECT_THAT(Stored(), testing::Not(HasSubstr("yesterday")));
}

TEST(SpecialPackTextTest, DatesAreWrittenWithTheirOffsetAndReadAsLocalTime) {
    const DateTime time = std::chrono::local_days(2026y / 3 / 1) + 18h + 5min + 7s + 250us;
    WallClock::Set(time, -3h - 30min);
    EXPECT_EQ(TimeUtils::FormatDate(time), "2026-03-01T18:05:07.0002500-03:30");
    // All four name the same moment at the offset of -03:30: 21:35 UTC is 18:05 local, 06:35 at
    // +09:00 is 21:35 UTC of the day before, and a text without an offset is local already.
    for (const char* text : {"2026-03-01T18:05:07.0002500-03:30", "2026-03-01T21:35:07.00025Z",
                             "2026-03-02T06:35:07.00025+09:00", "2026-03-01 18:05:07.00025"})
        EXPECT_EQ(TimeUtils::ParseDate(text), time) << text;
    for (const char* text : {"", "2026-02-30T00:00:00", "2026-03-01T25:00:00", "2026-03-01T18:05:07 pm"})
        EXPECT_EQ(TimeUtils::ParseDate(text), std::nullopt) << text;
}

TEST(SpecialPackTextTest, EachSetShowsItsOwnThreeUnits) {
    // Daily drops whole days, so 26 hours show as 2h; weekly keeps 9 days as they are; monthly
    // splits 17 days into 2 weeks and 3 days. A time that has run out shows zeros.
    const std::tuple<SpecialPackSetType, TimeSpan, const char*> cases[] = {
        {Daily, 26h + 3min + 4s, "2h 3m 4s"},
        {Weekly, 9 * 24h + 5h + 30min, "9d 5h 30m"},
        {Monthly, 17 * 24h + 4h, "2w 3d 4h"},
        {Monthly, -1s, "0w 0d 0h"}};
    for (const auto& [type, left, text] : cases)
        EXPECT_EQ(SpecialPackManager::GetFormatTimeRemaining(DateTime(left), type, DateTime()), text);
}

}  // namespace

}  // namespace Tests
