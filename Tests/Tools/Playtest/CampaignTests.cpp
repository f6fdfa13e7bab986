/*
 * Runs the playtest tool with `play` and `campaign` and checks what it answers. Session gives the
 * tool a new data folder and turns each line of output into an Answer, in the order of the
 * commands. The answer to `progress` carries the save as text, which ProgressOf parses into a
 * Progress. The tests then hold the two against each other, such as the attempts a campaign
 * reports and the plays its save counts.
 */
#include <numeric>
#include <regex>

#include "Engine/Resources/JsonReader.h"
#include "Tests/Support/GameTest.h"

namespace Tests {

namespace {

using testing::Contains;
using testing::Key;

/// What the tool answers to `play` and `campaign`, as far as these tests read it.
struct Answer {
    struct Stage {
        void Describe(Fields& fields) {
            fields("stage", stage);
            fields("attempts", attempts);
            fields("won", won);
            fields("seconds", seconds);
            fields("offers", offers);
            fields("firstOffer", firstOffer);
        }
        int stage = 0;
        int attempts = 0;
        bool won = false;
        float seconds = 0;
        float offers = 0;
        // Below the valid range, so a stage whose first offer is never filled in fails the check
        // for more than 0.
        float firstOffer = -1;
    };
    struct Tutorial {
        void Describe(Fields& fields) {
            fields("type", type);
            fields("plays", plays);
        }
        // The tests accept types from 0 to 4, so this default cannot pass for a real one.
        int type = -1;
        int plays = -1;
    };

    // One type serves several commands, so an answer may leave out many of these fields.
    void Describe(Fields& fields) {
        fields("ok", ok);
        fields("error", error);
        fields("seconds", seconds);
        fields("firstOffer", firstOffer);
        fields("cleared", cleared);
        fields("attempts", attempts);
        fields("stages", stages);
        fields("tutorials", tutorials);
        fields("progress", progress);
    }

    bool ok = false;
    std::string error;
    float seconds = 0;
    float firstOffer = -1;
    std::map<std::string, float> damage;  // Read from the line, since its keys are the kinds that dealt any.
    bool cleared = false;
    int attempts = 0;
    std::vector<Stage> stages;
    std::vector<Tutorial> tutorials;
    std::string progress;
};

/// The parts of the save that show what was played and what was spent.
struct Progress {
    using Level = SavedLevel;
    struct Talents {
        void Describe(Fields& fields) { fields("purchasedTalents", purchasedTalents); }
        int purchasedTalents = 0;
    };

    void Describe(Fields& fields) {
        fields("completedLevels", completedLevels);
        fields("plays", plays);
        fields("currenciesData", currenciesData);
        fields("turretsData", turretsData);
        fields("inventorySlotLevelData", inventorySlotLevelData);
        fields("talentsData", talentsData);
    }

    // Adds the purchased talents to the levels of turrets and slots: 2 talents, a turret at level
    // 1 and slots at 0 and 3 make 6. Levels count from 0, so a save without purchases gives 0.
    int Upgrades() const {
        int levels = talentsData.purchasedTalents;
        for (const Level& turret : turretsData.turrets) levels += turret.Level;
        for (const Level& slot : inventorySlotLevelData.SlotLevelDatas) levels += slot.Level;
        return levels;
    }

    int completedLevels = 0;
    int plays = 0;
    SavedCurrencies currenciesData;
    SavedTurrets turretsData;
    SavedSlotLevels inventorySlotLevelData;
    Talents talentsData;
};

/// The object of the answer's "damage", of kinds and their shares.
std::map<std::string, float> SharesIn(const std::string& line) {
    std::map<std::string, float> shares;
    // An answer without the object gives an empty map.
    const std::size_t start = line.find(R"("damage":{)");
    if (start == line.npos) return shares;
    // The searched text is 10 characters long, so the object starts right after its brace. It ends
    // at the first closing brace, which holds as long as the shares are plain numbers and not
    // objects.
    const std::string object = line.substr(start + 10, line.find('}', start) - start - 10);
    // Takes kinds made of letters alone, and numbers with a sign or an exponent such as 1e-05. A
    // kind that did not match would be missing from the sum in ExpectShares.
    const std::regex entry(R"re("([A-Za-z]+)":([-0-9.e]+))re");
    // The iterator points into `object`, which therefore has to be a named string that outlives
    // the loop.
    for (auto match = std::sregex_iterator(object.begin(), object.end(), entry);
         match != std::sregex_iterator(); ++match)
        shares[(*match)[1]] = std::stof((*match)[2]);
    return shares;
}

/// Runs the commands on a new folder; each answers without an error.
std::vector<Answer> Session(std::string_view commands, std::string_view options = "--seed 1 --size 540x960") {
    // Removed on return, so whatever a test wants from the save has to come through the answers.
    const TemporaryFolder data;
    std::vector<Answer> answers;
    std::istringstream lines(RunPlaytest(data.Path(), commands, options));
    for (std::string line; std::getline(lines, line);) {
        Answer& answer = answers.emplace_back();
        // A bad line fails the test but the rest is still read, so the callers check the number of
        // answers before they index them.
        EXPECT_EQ(FromJson(line, answer), std::nullopt) << line;
        answer.damage = SharesIn(line);
        EXPECT_TRUE(answer.ok) << answer.error;
    }
    return answers;
}

// The save is JSON inside a JSON string, so it is parsed a second time here.
Progress ProgressOf(const Answer& answer) {
    Progress progress;
    EXPECT_EQ(FromJson(answer.progress, progress), std::nullopt);
    return progress;
}

// The hero is among those who dealt damage, no listed kind has a share of zero, and the shares
// make up the whole: 0.75 and 0.25 pass. The tolerance allows for rounding in the printed numbers.
void ExpectShares(const std::map<std::string, float>& damage) {
    EXPECT_THAT(damage, Contains(Key("HeroController")));
    for (const auto& [kind, share] : damage) EXPECT_GT(share, 0) << kind;
    const float total = std::accumulate(damage.begin(), damage.end(), 0.0f,
                                        [](float sum, const auto& entry) { return sum + entry.second; });
    EXPECT_NEAR(total, 1, 1e-4);
}

TEST(CampaignTest, PlayTellsTheFirstOfferAndWhoDealtTheDamage) {
    const std::vector<Answer> answers = Session("play\n");
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_GT(answers[0].firstOffer, 0);
    // An offer comes during the stage, so its time lies before the end of the play.
    EXPECT_LT(answers[0].firstOffer, answers[0].seconds);
    // The first stage gives the machine gun beside the hero.
    EXPECT_THAT(answers[0].damage, Contains(Key("ShootingTurret")));
    ExpectShares(answers[0].damage);
}

TEST(CampaignTest, ANewPlayerPlaysThroughTheLobbyUntilTheSecondStageIsCleared) {
    const std::vector<Answer> answers = Session("campaign 2\nprogress\n");
    ASSERT_EQ(answers.size(), 2u);
    const Answer& campaign = answers[0];
    EXPECT_TRUE(campaign.cleared);
    ASSERT_GE(campaign.stages.size(), 2u);
    EXPECT_EQ(campaign.stages.front().stage, 1);
    EXPECT_EQ(campaign.stages.back().stage, 2);
    // The total must equal the sum over the stages: 1 attempt at the first and 3 at the second
    // make 4.
    int attempts = 0;
    for (const Answer::Stage& stage : campaign.stages) {
        attempts += stage.attempts;
        EXPECT_TRUE(stage.won) << stage.stage;
        EXPECT_GT(stage.offers, 0) << stage.stage;
        EXPECT_GT(stage.firstOffer, 0) << stage.stage;
        EXPECT_LT(stage.firstOffer, stage.seconds) << stage.stage;
    }
    EXPECT_EQ(campaign.attempts, attempts);
    ExpectShares(campaign.damage);
    for (const Answer::Tutorial& tutorial : campaign.tutorials) {
        EXPECT_THAT(tutorial.type, testing::AllOf(testing::Ge(0), testing::Le(4)));
        EXPECT_GE(tutorial.plays, 1);
    }

    const Progress progress = ProgressOf(answers[1]);
    EXPECT_EQ(progress.completedLevels, 2);
    // The save counts lost attempts as plays too, so this is not simply the number of stages.
    EXPECT_EQ(progress.plays, campaign.attempts);
    // Between the stages it spent what the first one paid.
    EXPECT_GT(progress.Upgrades(), 0);
}

/// In the lobby after the first stage, its tutorials done, with coins and blueprints for the first turrets.
constexpr std::string_view Rich =
    R"({"isFirstLevelCompleted":true,"completedLevels":1,"plays":1,"lastNewTurretUsed":true,
 "tutorialsData":{"completedTutorials":[0,1,2,3,4]},
 "currenciesData":{"currencyDatas":[{"Currency":0,"Amount":20000},{"Currency":2,"Amount":5},
                                    {"Currency":3,"Amount":60}]},
 "turretsBlueprintsData":{"entries":[{"key":1,"amount":50}]}})";

// Plays the same save and seed twice. The run that buys is the control: it shows that there was
// something to spend on, without which the thrifty run would prove nothing.
TEST(CampaignTest, AThriftyPlayerCollectsButBuysNoUpgrade) {
    const TemporaryFolder start;
    start.Write("save.json", Rich);
    // These options replace Session's defaults. The folder lives outside the loop because both
    // runs start from its file.
    const std::string options = Format("--seed 1 --progress '{0}/save.json'", start.Path().string());
    for (const bool thrifty : {false, true}) {
        const std::vector<Answer> answers =
            Session(thrifty ? "campaign 2 thrifty\nprogress\n" : "campaign 2\nprogress\n", options);
        ASSERT_EQ(answers.size(), 2u);
        EXPECT_TRUE(answers[0].cleared);
        const Progress progress = ProgressOf(answers[1]);
        EXPECT_EQ(progress.completedLevels, 2);
        if (thrifty) {
            EXPECT_EQ(progress.Upgrades(), 0);
            // The save starts with 20000 coins and 5 hero points. Collecting may add to them, so
            // the amounts are lower bounds; in the other run spending must outweigh what was
            // collected.
            EXPECT_GE(progress.currenciesData.AmountOf(ECurrencyType::Soft), 20000);
            EXPECT_GE(progress.currenciesData.AmountOf(ECurrencyType::HeroPoints), 5);
        } else {
            EXPECT_GT(progress.Upgrades(), 1);
            EXPECT_LT(progress.currenciesData.AmountOf(ECurrencyType::Soft), 20000);
        }
    }
}

TEST(CampaignTest, ATutorialThatPointsIsFollowedEvenByAThriftyPlayer) {
    // After two stages, with the turret upgrade affordable: its tutorial starts as the lobby opens.
    const TemporaryFolder start;
    start.Write("save.json",
                R"({"isFirstLevelCompleted":true,"completedLevels":2,"plays":2,"lastNewTurretUsed":true,
 "tutorialsData":{"completedTutorials":[0]},
 "currenciesData":{"currencyDatas":[{"Currency":0,"Amount":20000},{"Currency":3,"Amount":60}]},
 "turretsBlueprintsData":{"entries":[{"key":1,"amount":50}]}})");
    const std::vector<Answer> answers =
        Session("campaign 3 thrifty\nprogress\n",
                Format("--seed 1 --progress '{0}/save.json'", start.Path().string()));
    ASSERT_EQ(answers.size(), 2u);
    ASSERT_FALSE(answers[0].tutorials.empty());
    // The save has tutorial 0 alone as completed, and 1 is the first to start. It is noted at 2
    // plays, the count the save begins with, so it came before another stage was played.
    EXPECT_EQ(answers[0].tutorials[0].type, 1);
    EXPECT_EQ(answers[0].tutorials[0].plays, 2);
    const Progress progress = ProgressOf(answers[1]);
    ASSERT_FALSE(progress.turretsData.turrets.empty());
    EXPECT_EQ(progress.turretsData.turrets[0].Level, 1);
    // The single upgrade is the turret level checked above, so the player bought nothing beyond
    // what the tutorial pointed at.
    EXPECT_EQ(progress.Upgrades(), 1);
}

}  // namespace

}  // namespace Tests
