/*
 * Checks the small helpers that the rest of the game leans on: number and timer texts, the game
 * clock, weighted picks, scale animations, list scrolling and the lookups of services, markers and
 * bank items. Text and clock tests compare results with fixed tables or sums, while the animation
 * and scrolling tests let real scene objects run for some frames. The types declared near the end
 * are minimal stand-alone users of the lookup templates.
 */
#include <climits>

#include "GameAssets/Scripts/Common/BehaviourSingleton.h"
#include "GameAssets/Scripts/Common/DataBanks/DataBankItemID.h"
#include "GameAssets/Scripts/Common/Extensions.h"
#include "GameAssets/Scripts/Common/IntegerFormatter.h"
#include "GameAssets/Scripts/Common/StaticBehaviour.h"
#include "GameAssets/Scripts/TimeManager.h"
#include "Tests/Support/GameTest.h"
#include "Tests/Support/ScreenTest.h"

namespace Tests {

namespace {

using HelperTest = ScreenTest;

// Erases from each '<' to the next '>', so every opened tag must be closed later in the text. From
// "2<size=85%>K</size>" the first pass leaves "2K</size>" and the second "2K".
std::string WithoutTags(std::string text) {
    for (std::size_t open; (open = text.find('<')) != text.npos;) text.erase(open, text.find('>') - open + 1);
    return text;
}

TEST_F(HelperTest, ShortNumbersAreCutOffExactly) {
    // Three digits are kept and the rest is cut, not rounded: 1999 gives 1.99K, and 10'090 gives
    // 10K because its third digit is a 0. Trailing zeros go as well, and negative numbers stay
    // unshortened.
    const std::pair<int, const char*> cases[] = {
        {999, "999"},      {-5000, "-5000"},    {1000, "1K"},       {1005, "1K"},      {1050, "1.05K"},
        {1150, "1.15K"},   {1999, "1.99K"},     {10'090, "10K"},    {12'345, "12.3K"}, {99'999, "99.9K"},
        {999'999, "999K"}, {1'500'000, "1.5M"}, {INT_MAX, "2.14B"},
    };
    for (const auto& [value, text] : cases) EXPECT_EQ(WithoutTags(FormatToShort(value)), text);
    EXPECT_EQ(FormatToShort(2000), "2<size=85%>K</size>");
}

TEST_F(HelperTest, TimersShowTheirRemainingTime) {
    // The clock form leaves out the hours below one hour and lets them run past 24. The compact
    // form shows at most two neighbouring units and drops a zero: 86'460 seconds are a day, no
    // hours and a minute, so just "1d". Negative time counts as 0.
    const std::tuple<std::int64_t, const char*, const char*> cases[] = {
        {-5, "00:00", "0s"},
        {59, "00:59", "59s"},
        {125, "02:05", "2m 5s"},
        {3600, "01:00:00", "1h"},
        {3725, "01:02:05", "1h 2m"},
        {86'460, "24:01:00", "1d"},
        {360'000, "100:00:00", "4d 4h"},
    };
    for (const auto& [seconds, clock, compact] : cases) {
        EXPECT_EQ(TimeManager::GetStringFromRemainingTime(seconds), clock);
        EXPECT_EQ(WithoutTags(TimeManager::GetLocalizedStringFromRemainingTime(seconds)), compact);
    }
}

TEST_F(HelperTest, TheGameClockCountsFromYearOneAndAddsItsOffsetWithoutWrapping) {
    using namespace std::chrono;
    // An hour before midnight, so that CurrentDate has 23 hours to drop and a small offset is
    // enough to change the day.
    WallClock::Set(local_days(year(1970) / 1 / 1) + 23h);
    const std::int64_t midnight = 62'135'596'800;
    EXPECT_EQ(TimeManager::CurrentDate(), midnight);

    // 86'400 - 7'200 + 1'800 = 81'000 seconds. From 23:00 that leads to 21:30 on the next day, so
    // the date moves by exactly one day.
    TimeManager::AddDays(1);
    TimeManager::AddHours(-2);
    TimeManager::AddMinutes(30);
    EXPECT_EQ(TimeManager::CurrentTime() - TimeUtils::CurrentTime(), 81'000);
    EXPECT_EQ(TimeManager::CurrentDate(), midnight + 86'400);

    // Replaces the day offset but keeps the -2 hours and +30 minutes, which stay within the same
    // day. In seconds 30'000 days exceed an int, so the product needs 64 bits.
    TimeManager::SetDaysOffset(30'000);
    EXPECT_EQ(TimeManager::CurrentDate(), midnight + 30'000 * TimeUtils::SecondsPerDay);
    TimeManager::SetDaysOffset(INT_MAX);
    // Subtracting the smallest 64-bit value from a positive time would overflow, and the result
    // must still come out positive.
    EXPECT_GT(TimeManager::SecondsSince(INT64_MIN), 0);
}

TEST_F(HelperTest, WeightedPicksFollowTheWeightsAndNeverTakeAZero) {
    const std::vector<int> values{1, 2, 3, 4};
    std::map<int, int> counts;
    // Both weight lists give value 2 a quarter of the picks. Of the 8000 picks that is about 2000,
    // with a standard deviation near 39, so the tolerance of 150 leaves ample room for chance.
    for (int i = 0; i < 4000; ++i) {
        ++counts[GetRandom(values, std::vector{0, 1, 0, 3})];
        ++counts[GetRandom(values, std::vector{0.0f, 0.5f, 0.0f, 1.5f})];
    }
    // Must come before counts[2] is read, since that access would insert a missing key.
    EXPECT_EQ(counts.size(), 2u);
    EXPECT_NEAR(counts[2], 2000, 150);
    // With no weight above zero, or no values, the result is a default 0 and not one of the
    // values.
    EXPECT_EQ(GetRandom(values, [](int) { return 0; }), 0);
    EXPECT_EQ(GetRandom(std::vector<int>()), 0);
}

TEST_F(HelperTest, PoppingInAndOutRemembersTheScale) {
    Transform& transform = CreateFrom("scale: 2")->GetTransform();
    ScaleAppear(transform, 0.25f, {Forever, [] { Note("in"); }});
    EXPECT_EQ(transform.LocalScale(), Vec3(0));
    RunFor(0.25);
    // The resetting round goes first, as it leaves the scale at 2 for the next one to start from.
    // Each run of 0.5 seconds covers both times of 0.25 passed to the call.
    for (const bool resets : {true, false}) {
        ScaleDisappear(transform, 0.25f, resets, {Forever, [] { Note("out"); }}, 0.25f);
        RunFor(0.5);
        EXPECT_EQ(transform.LocalScale(), Vec3(resets ? 2 : 0));
    }
    EXPECT_THAT(TakeNotes(), ElementsAre("in", "out", "out"));
}

TEST_F(HelperTest, TheNormalizedPositionCentresAnItemAsFarAsTheListAllows) {
    // By the sizes alone, Item's centre lies 650 below the top of a content 1600 high, far enough
    // from both ends to reach the middle of the 400 high view. First's centre lies at 50, so the
    // position stops at the top, which is 1.
    const Ref<SceneObject> canvas = CreateCanvas(R"(
      - use: Templates/UI/ScrollList
        Rect: {size: 400}
        set:
          Content:
            VerticalLayout: {}
            children: [{name: First, Rect: {size: 100}}, {Rect: {size: 500}}, {name: Item, Rect: {size: 100}}, {Rect: {size: 900}}])");
    ScrollView& list = *canvas->FindInChildren<ScrollView>();
    list.SetNormalizedPosition(CalculateNormalizedPosition(list, *Named(canvas, "Item").Find<Rect>()));
    EXPECT_THAT(Named(canvas, "Item").GetTransform().Position(), IsNear({540, 960, 0}, 0.1f));
    EXPECT_EQ(CalculateNormalizedPosition(list, *Named(canvas, "First").Find<Rect>()).y, 1);
}

struct Service final : StaticBehaviour<Service> {};
struct Marker final : BehaviourSingleton<Marker> {};

TEST_F(HelperTest, ServicesAreTheLatestCreatedAndMarkersAreFoundAgain) {
    const Ref<Service> first = SceneObject::Create("First")->Add<Service>();
    const Ref<Service> second = SceneObject::Create("Second")->Add<Service>();
    first->Object().Add<Marker>();
    const Ref<Marker> hidden = CreateFrom("active: false")->Add<Marker>();
    // The first lookup finds the active marker. Once that is destroyed, the next lookup has to
    // search again and accept the inactive one.
    EXPECT_NE(Marker::Instance(), hidden);

    // Takes away the older service and the found marker together. The end of an older service must
    // not clear the newer one's registration.
    first->Object().Destroy();
    RunFrames();
    EXPECT_EQ(Service::Instance(), second);
    EXPECT_EQ(Marker::Instance(), hidden);
}

struct Tool final : DataBanks::DataBankItem {};
struct ToolBank final : DataBanks::DataBank<ToolBank, Tool> {};
struct ToolID final : DataBanks::DataBankItemID<ToolBank, Tool> {};

TEST_F(HelperTest, ABankAnswersByIdAndReportsIdsThatAreTakenOrNotPositive) {
    // Saw and Axe share an id, and the one listed first in the bank keeps it. Awl has none, which
    // counts as not positive. Asking for the unused id 8 gives an empty item and adds no error to
    // the two expected ones.
    Write("Tools", "{Saw: {id: 7}, Axe: {id: 7}, Awl: {}}");
    Write("DataBanks/ToolBank", "items: [Tools.Saw, Tools.Axe, Tools.Awl]");
    EXPECT_EQ(ToolID::Create<ToolID>(7).Item()->Name(), "Saw");
    EXPECT_FALSE(ToolID::Create<ToolID>(8).Item());
    EXPECT_THAT(TakeErrors(), ElementsAre("Tools.yaml:1: Awl.id: must be above 0",
                                          "DataBanks/ToolBank.yaml:1: items: the id of Tools.Axe is taken"));
}

}  // namespace

}  // namespace Tests
