#include "Engine/Resources/JsonReader.h"
#include "Tests/Support/GameTest.h"

namespace Tests {

namespace {

/// A reference in a `get` answer: where its object stands on the screen, in pixels from the lower left.
struct Spot {
    void Describe(Fields& fields) {
        fields("active", active);
        fields("at", at);
    }

    bool active = false;
    std::vector<float> at;
};

struct Hint {
    void Describe(Fields& fields) { fields("_background", _background); }
    Spot _background;
};

struct Place {
    void Describe(Fields& fields) { fields("_arrow", _arrow); }
    Spot _arrow;
};

template <typename T>
struct Components {
    void Describe(Fields& fields) {
        fields("ok", ok);
        fields("components", components);
    }

    bool ok = false;
    std::vector<T> components;
};

/// How far, in pixels, the build hint stands above the lowest arrow over a free place, while a new player's
/// first build waits for its tap. The first offer of a new player holds the build card in the middle.
float HintAboveArrows(std::string_view size) {
    const TemporaryFolder data;
    std::istringstream lines(RunPlaytest(data.Path(),
                                         "wait 16\ntap ChooseCardScreenUI.cardContents[1]\nwait 1.5\n"
                                         "get BuildTurretPopupUI\nget TurretSlot\n",
                                         Format("--seed 1 --size {0}", size)));
    std::vector<std::string> answers;
    for (std::string line; std::getline(lines, line);) answers.push_back(line);
    if (answers.size() != 5) {
        ADD_FAILURE() << size << ": " << answers.size() << " answers";
        return 0;
    }

    Components<Hint> hints;
    Components<Place> places;
    EXPECT_EQ(FromJson(answers[3], hints), std::nullopt) << answers[3];
    EXPECT_EQ(FromJson(answers[4], places), std::nullopt) << answers[4];
    if (hints.components.size() != 1 || hints.components[0]._background.at.size() != 2 ||
        places.components.empty()) {
        ADD_FAILURE() << size << ": no build hint over the places\n" << answers[3] << "\n" << answers[4];
        return 0;
    }

    float lowestArrow = std::numeric_limits<float>::max();
    for (const Place& place : places.components) {
        EXPECT_TRUE(place._arrow.active) << size;
        if (place._arrow.at.size() == 2) lowestArrow = std::min(lowestArrow, place._arrow.at[1]);
    }
    return hints.components[0]._background.at[1] - lowestArrow;
}

// The battle's camera keeps the lane's width, so on a taller screen the places move up from the bottom edge.
// The hint must move with them, or it covers the arrows that it tells the player to tap.
TEST(BuildHintPlayTest, OnATallScreenTheHintStandsAsFarAboveThePlacesAsOnTheReferenceOne) {
    const float reference = HintAboveArrows("540x960");
    const float tall = HintAboveArrows("540x1260");
    EXPECT_GT(reference, 150);
    EXPECT_NEAR(tall, reference, 12);
}

}  // namespace

}  // namespace Tests
