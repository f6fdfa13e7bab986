/*
 * Checks the engine's plain value helpers against results worked out by hand: text formatting,
 * random draws, rotations and the wall clock. The two random tests share one global generator, so
 * the draws of one depend on what has run before it. The time zone set at the end likewise belongs
 * to the whole process.
 */
#include <climits>
#include <cstdlib>

#include "Engine/Core/Format.h"
#include "Engine/Core/Random.h"
#include "Engine/Core/WallClock.h"
#include "Tests/Support/EngineTest.h"

namespace Tests {
namespace {

enum class Element { Fire = 1, Plain = 100 };

TEST(FormatTest, FillsPlaceholdersAndLeavesAllElseAsItIs) {
    EXPECT_EQ(Format("{1} before {0}, {1} again", "a", std::string("b")), "b before a, b again");
    EXPECT_EQ(Format("{0:D2}:{1:D2}:{2:D2} {3:D2}", 100, 5, 0, -5), "100:05:00 -05");
    EXPECT_EQ(Format("{0} {1} {2:F1} {3}", 0.85f, 250.0f, 2.26f, 63'900'000'000), "0.85 250 2.3 63900000000");
    EXPECT_EQ(Format("{0} {1}", Element::Plain, true), "Plain true");
    // With one argument, {1} names nothing, and Q2 and D999 are not formats that Format accepts,
    // so they stay as text. That lets JSON braces surround a placeholder.
    EXPECT_EQ(Format(R"({"level":{0}} {1} {0:Q2} {0:D999} {} {)", 7),
              R"({"level":7} {1} {0:Q2} {0:D999} {} {)");
    EXPECT_EQ(Format("{0}{1}", "{1}", "x"), "{1}x");
}

TEST(RandomTest, TheSameSeedGivesTheSameDraws) {
    const auto draws = [](std::uint64_t seed) {
        Random.Seed(seed);
        return std::array{Random.Range(0, 1000), Random.Range(0, 1000), Random.Range(0, 1000)};
    };
    EXPECT_EQ(draws(1), draws(1));
    EXPECT_NE(draws(1), draws(2));
}

TEST(RandomTest, DrawsAreUniformWithinTheirBounds) {
    // Upper int bounds are left out, so there are 3 x 3 possible pairs and each is due 90,000 / 9
    // = 10,000 times.
    std::map<std::pair<int, int>, int> pairs;
    int lowFloats = 0;
    int innerPoints = 0;
    for (int i = 0; i < 90'000; ++i) {
        ++pairs[{Random.Range(-1, 2), Random.Range(5, 8)}];
        const float value = Random.Range(2.0f, 6.0f);
        const float radius = glm::length(Random.InsideUnitCircle());
        ASSERT_TRUE(value >= 2 && value <= 6 && radius <= 1.0001f);
        // The values from 2 to 3 are a quarter of the range 2 to 6. Half the radius also encloses
        // a quarter of the circle's area; drawing the radius evenly would give 45,000 instead.
        lowFloats += value < 3;
        innerPoints += radius < 0.5f;
    }
    EXPECT_EQ(pairs.begin()->first, std::pair(-1, 5));
    EXPECT_EQ(pairs.rbegin()->first, std::pair(1, 7));
    for (const auto& [pair, count] : pairs) EXPECT_NEAR(count, 10'000, 400);
    EXPECT_NEAR(lowFloats, 22'500, 500);
    EXPECT_NEAR(innerPoints, 22'500, 500);
    EXPECT_EQ(Random.Range(3, 3), 3);
    EXPECT_LT(Random.Range(INT_MIN, INT_MAX), INT_MAX);
}

TEST(MathTest, SpaceIsLeftHandedAndRotationsConvertBothWays) {
    EXPECT_THAT(AngleAxis(90, Axis::Up) * Axis::Forward, IsNear(Axis::Right));
    EXPECT_THAT(FromEuler({90, 0, 0}) * Axis::Forward, IsNear(-Axis::Up));
    // At a pitch of 90, yaw and roll turn about the same axis, so the last case expects the whole
    // turn back as yaw.
    for (const Vec3& angles : {Vec3(42, 0, 0), Vec3(-20, 170, 35), Vec3(90, 30, 0)}) {
        EXPECT_THAT(ToEuler(FromEuler(angles)), IsNear(angles, 0.01f));
    }
    for (const Vec3& direction : {Vec3(3, 1, -2), Axis::Up, -Axis::Up}) {
        const Quat rotation = LookRotation(direction);
        EXPECT_THAT(rotation * Axis::Forward, IsNear(Normalized(direction)));
        EXPECT_NEAR((rotation * Axis::Right).y, 0, 1e-5);
    }
    EXPECT_TRUE(LookRotation(Vec3()) == Quat());
}

TEST(WallClockTest, ReadsTheSystemInItsTimeZone) {
    using namespace std::chrono;
    // POSIX zones count westward, so -05:30 lies east of Greenwich and gives 330 minutes.
    setenv("TZ", "EAST-05:30", 1);
    tzset();

    WallClock::SetFromSystem();
    EXPECT_EQ(WallClock::UtcOffset(), 330min);
    EXPECT_EQ(round<minutes>(WallClock::Now().time_since_epoch() - system_clock::now().time_since_epoch()),
              330min);
}

}  // namespace
}  // namespace Tests
