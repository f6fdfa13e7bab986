/*
 * Checks that records survive the trip through JSON text and that unfit text is refused with a
 * message naming the field. Item and Save name their fields in a Describe method, and FromJson and
 * ToJson are run on the same types, so one description serves both directions. FromJson returns an
 * empty optional on success and the problem otherwise.
 */
#include <cmath>
#include <limits>

#include "Engine/Resources/JsonReader.h"
#include "Engine/Resources/JsonWriter.h"
#include "Tests/Support/EngineTest.h"

namespace Tests {
namespace {

enum class Rarity { Normal, Rare = 2 };

struct Item {
    void Describe(Fields& fields) {
        fields("Rarity", rarity);
        fields("Health", health);
    }

    Rarity rarity = Rarity::Normal;
    float health = 1;
};

struct Save {
    void Describe(Fields& fields) {
        fields("sounds", sounds);
        fields("items", items);
        fields("day", day);
        fields("coins", coins);
        fields("date", date);
        fields("best", best);
    }

    bool sounds = true;
    std::vector<std::shared_ptr<Item>> items;
    std::int64_t day = 0;
    int coins = 3200;
    std::string date;
    Item best;
};

TEST(JsonTest, IsCompactInDeclarationOrderAndReadsBackUnchanged) {
    // Picks values that are easily altered: 77 matches no Rarity enumerator, the day exceeds 32
    // bits, and 0.85 must not come back as the longer decimal of its nearest float.
    const std::string text =
        R"({"sounds":false,"items":[{"Rarity":2,"Health":0.85},{"Rarity":77,"Health":1}],)"
        R"("day":64029052800,"coins":-5,"date":"\"é\"\n","best":{"Rarity":0,"Health":1e+30}})";
    Save save;
    ASSERT_EQ(FromJson(text, save), std::nullopt);
    EXPECT_EQ(save.items.at(0)->rarity, Rarity::Rare);
    EXPECT_EQ(save.items.at(0)->health, 0.85f);
    EXPECT_EQ(save.date, "\"é\"\n");
    EXPECT_EQ(ToJson(save), text);
}

TEST(JsonTest, MissingKeysKeepTheirDefaultsAndUnknownOnesAreIgnored) {
    // Nests 100,000 lists under an unknown key, so skipping a value must not use stack for its
    // depth.
    const std::string deep = std::string(100'000, '[') + std::string(100'000, ']');
    Save save;
    ASSERT_EQ(FromJson(R"({"later":)" + deep + R"(,"best":{"Rarity":2},"date":null})", save), std::nullopt);
    EXPECT_EQ(ToJson(save),
              R"({"sounds":true,"items":[],"day":0,"coins":3200,"date":"","best":{"Rarity":2,"Health":1}})");
}

TEST(JsonTest, WhatIsWrittenCanAlwaysBeRead) {
    // JSON has no number for NaN or infinity, and the date is invalid UTF-8. The test asks for
    // readable output, not for equal values.
    for (const float health : {std::nanf(""), std::numeric_limits<float>::infinity()}) {
        Save save;
        save.best.health = health;
        save.date = "\xff is no UTF-8";
        Save reread;
        EXPECT_EQ(FromJson(ToJson(save), reread), std::nullopt);
    }
}

TEST(JsonTest, ATextThatDoesNotFitIsRefusedWithItsField) {
    // Limits are missed narrowly: 2147483648 is one above the largest int, and 1e300 fits a double
    // but not a float. List positions count from 0, so items[1] is the null after a valid empty
    // record.
    const std::pair<std::string, const char*> cases[] = {
        {R"({"coins":1)", "bad syntax"},
        {std::string(1'000'000, '['), "bad syntax"},
        {"[]", "expected a record"},
        {R"({"sounds":1})", "sounds: expected true or false"},
        {R"({"coins":"5"})", "coins: expected a whole number"},
        {R"({"coins":2147483648})", "coins: the number is out of range"},
        {R"({"day":9223372036854775808})", "day: expected a whole number"},
        {R"({"items":{}})", "items: expected a list"},
        {R"({"items":[{},null]})", "items[1]: expected a record"},
        {R"({"best":{"Health":1e300}})", "best.Health: expected a number"},
    };
    for (const auto& [text, problem] : cases) {
        Save save;
        EXPECT_EQ(FromJson(text, save), problem);
    }
}

}  // namespace
}  // namespace Tests
