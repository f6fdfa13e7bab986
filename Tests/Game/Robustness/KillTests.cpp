// A player's game may be killed at any moment of buying. Each restart must load what was stored, keep every
// answered purchase, and never hold a price paid without its goods.
//
// KELVARN_FULL_RUN=1 gives the full run of 500 kills; without it a short one runs.

#include <cstdlib>
#include <random>

#include "Engine/Resources/JsonReader.h"
#include "GameAssets/Scripts/Global.h"
#include "GameAssets/Scripts/Inventory/InventoryParameters.h"
#include "GameAssets/Scripts/StoreChests/StoreChestsParameters.h"
#include "GameAssets/Scripts/Turrets/TurretConfig.h"
#include "GameAssets/Scripts/Turrets/TurretsBank.h"
#include "Tests/Game/Robustness/PlaytestProcess.h"
#include "Tests/Support/GameTest.h"

namespace Tests {

namespace {

/// What the purchases change in the save, as far as the checks read it.
struct Progress {
    using Level = SavedLevel;
    // An entry pairs a key with how many are owned. The turret rules look entries up by turret ID;
    // the item rule adds all of them together.
    struct Blueprint {
        void Describe(Fields& fields) {
            fields("key", key);
            fields("amount", amount);
        }
        int key = 0;
        int amount = 0;
    };
    struct Blueprints {
        void Describe(Fields& fields) { fields("entries", entries); }
        // A key without an entry counts as zero, so spending the last blueprint balances whether
        // the save keeps an entry of 0 or drops it.
        int AmountOf(int key) const {
            for (const Blueprint& entry : entries)
                if (entry.key == key) return entry.amount;
            return 0;
        }
        // Adds across all keys, for the item rule, which compares the whole amount spent and not
        // which key it came from. The sum is 64-bit so that several large int amounts cannot
        // overflow it.
        std::int64_t Total() const {
            std::int64_t total = 0;
            for (const Blueprint& entry : entries) total += entry.amount;
            return total;
        }
        std::vector<Blueprint> entries;
    };
    // Items and chips are both reduced to this one number, because their rules weigh things by
    // rarity and ignore which thing it is.
    struct Rarity {
        void Describe(Fields& fields) { fields("Rarity", Rarity); }
        int Rarity = 0;
    };
    struct Inventory {
        void Describe(Fields& fields) {
            fields("inStockItems", inStockItems);
            fields("equippedItems", equippedItems);
        }
        std::vector<Rarity> inStockItems;
        std::vector<Rarity> equippedItems;
    };
    // The chip counts only while occupied is true; AllChips skips the socket otherwise.
    struct Socket {
        void Describe(Fields& fields) {
            fields("occupied", occupied);
            fields("chip", chip);
        }
        bool occupied = false;
        Rarity chip;
    };
    struct Sockets {
        void Describe(Fields& fields) { fields("slots", slots); }
        std::vector<Socket> slots;
    };
    struct Chips {
        void Describe(Fields& fields) {
            fields("inStockChips", inStockChips);
            fields("equippedChips", equippedChips);
        }
        std::vector<Rarity> inStockChips;
        std::vector<Sockets> equippedChips;
    };

    // The rules see only what is listed here, so a rule about another part of the save needs its
    // field added first. The starting saves built below use the same keys, for example chipsData.
    void Describe(Fields& fields) {
        fields("currenciesData", currenciesData);
        fields("turretsData", turretsData);
        fields("turretsBlueprintsData", turretsBlueprintsData);
        fields("inventorySlotLevelData", inventorySlotLevelData);
        fields("inventoryBlueprintsData", inventoryBlueprintsData);
        fields("inventoryData", inventoryData);
        fields("chipsData", chipsData);
    }

    std::int64_t AmountOf(ECurrencyType currency) const { return currenciesData.AmountOf(currency); }

    // The member pointer picks which field identifies the entry, so one search serves turrets by
    // ID and slots by ItemType. The first match wins, and a missing entry reads as level 0, which
    // lets the rules price the very first upgrade like the others.
    int LevelOf(const std::vector<Level>& levels, int Level::*key, int value) const {
        for (const Level& level : levels)
            if (level.*key == value) return level.Level;
        return 0;
    }
    int TurretLevel(int id) const { return LevelOf(turretsData.turrets, &Level::ID, id); }
    int SlotLevel(int type) const {
        return LevelOf(inventorySlotLevelData.SlotLevelDatas, &Level::ItemType, type);
    }

    // Stock and occupied sockets are taken together, so a chip that moves between them changes
    // neither the count nor the weight. An empty socket must be left out: its default chip has
    // rarity 0 and would add a weight of 1.
    std::vector<Rarity> AllChips() const {
        std::vector<Rarity> all = chipsData.inStockChips;
        for (const Sockets& sockets : chipsData.equippedChips)
            for (const Socket& socket : sockets.slots)
                if (socket.occupied) all.push_back(socket.chip);
        return all;
    }

    SavedCurrencies currenciesData;
    SavedTurrets turretsData;
    Blueprints turretsBlueprintsData;
    SavedSlotLevels inventorySlotLevelData;
    Blueprints inventoryBlueprintsData;
    Inventory inventoryData;
    Chips chipsData;
};

/// Each of `count` things of `rarity` stands for `base` to the power of the rarity of what it would make.
std::int64_t Weight(const std::vector<Progress::Rarity>& things, std::int64_t base) {
    std::int64_t total = 0;
    for (const Progress::Rarity& thing : things) {
        // Starting from 1 gives rarity 0 a weight of 1. With base 5 the loop then gives 5 for
        // rarity 1 and 25 for rarity 2, so five chips of rarity 1 weigh as much as the one of
        // rarity 2 they merge into.
        std::int64_t weight = 1;
        for (int step = 0; step < thing.Rarity; ++step) weight *= base;
        total += weight;
    }
    return total;
}

/// A kind of purchase: the save it starts from, the taps that buy it again and again, and its rules.
struct Purchase {
    // Shown in the trace of a failure, to tell which kind of purchase the chain was making.
    std::string name;
    // The complete JSON text, handed to the game only in a chain's first session. Later sessions
    // load what the game itself stored.
    std::string save;
    /// To the page, once a session.
    std::vector<std::string> opening;
    /// Repeated until the kill.
    std::vector<std::string> round;
    /// Empty when the save keeps the rule against the chain's first save; else what is wrong.
    std::function<std::string(const Progress& first, const Progress& now)> conservation;
    /// Numbers that never go back while purchases are made; a restart must not lower them either.
    std::function<std::vector<std::int64_t>(const Progress&)> gains;
    /// Reads what the rules need from the running game, after the opening of the first session.
    std::function<void(PlaytestProcess&)> learn;
};

/// A pack's goods and price as the store page describes them.
struct Pack {
    void Describe(Fields& fields) {
        fields("reward", reward);
        fields("price", price);
    }
    std::int64_t reward = 0;
    std::int64_t price = 0;
};

// The answer to a "get" command on a pack type. The position in components is the same index that
// the round's tap on purchaseButton uses.
struct Packs {
    void Describe(Fields& fields) { fields("components", components); }
    std::vector<Pack> components;
};

// A run of JSON members without the outer braces, so that Rich can place it first and append more
// members after a comma.
constexpr std::string_view PastTheTutorials =
    R"("isFirstLevelCompleted":true,"completedLevels":30,"lastNewTurretUsed":true,
 "tutorialsData":{"completedTutorials":[0,1,2,3,4,5,6,7,8,9,10,11,12]})";

// Builds a whole save with plenty of three currencies. The text in more must be bare members
// without braces or a leading comma; the comma is added only when there is something to follow it,
// since a trailing one would break the JSON.
std::string Rich(std::string_view more) {
    std::string save = "{" + std::string(PastTheTutorials) +
                       R"(,"currenciesData":{"currencyDatas":[{"Currency":0,"Amount":100000000},
 {"Currency":1,"Amount":10000000},{"Currency":4,"Amount":100000}]})";
    if (!more.empty()) save += "," + std::string(more);
    return save + "}";
}

// Puts the separator between items only: "a" three times gives "a,a,a", and a count of zero gives
// an empty string.
std::string Repeat(std::string_view item, int count, std::string_view separator = ",") {
    std::string all;
    for (int i = 0; i < count; ++i) all += (i ? std::string(separator) : std::string()) + std::string(item);
    return all;
}

// Reads the turret bank while building the list, so the designer data must be loaded before the
// call. The order matters to the test, which deals its chains out over this list in turn.
std::vector<Purchase> Purchases() {
    using Turret = Ref<const TurretConfig>;
    std::vector<Purchase> purchases;

    // Gives a large stock of blueprints to each turret in the bank, keyed by its ID, so that
    // coverage follows the designer data when turrets are added.
    std::string turretBlueprints;
    for (const Turret& turret : Global::TurretsBank()->Items())
        turretBlueprints += std::string(turretBlueprints.empty() ? "" : ",") + R"({"key":)" +
                            std::to_string(turret->ID()) + R"(,"amount":1000000})";
    std::vector<std::string> upgrades;
    // A round visits the turrets by position in the list, not by ID. Each visit opens the popup,
    // taps upgrade twice and closes it, which makes seven commands per turret.
    for (int turret = 0; turret < std::ssize(Global::TurretsBank()->Items()); ++turret) {
        upgrades.push_back(Format("tap TurretItemUI.button {0}", turret));
        upgrades.insert(upgrades.end(), {"wait 0.4", "tap TurretItemPopupUI.upgradeButton",
                                         "tap TurretItemPopupUI.upgradeButton", "wait 0.1",
                                         "tap TurretItemPopupUI.closeButtons", "wait 0.4"});
    }
    purchases.push_back({
        .name = "turret upgrades",
        .save = Rich(R"("turretsBlueprintsData":{"entries":[)" + turretBlueprints + "]}"),
        .opening = {"wait 3", "tap LobbyPageButton.button 3", "wait 1"},
        .round = upgrades,
        .conservation = [](const Progress& first, const Progress& now) -> std::string {
            // Coins are summed over all turrets because they come out of one purse, while
            // blueprints are compared turret by turret, so that a charge to the wrong turret shows
            // up.
            std::int64_t coins = 0;
            for (const Turret& turret : Global::TurretsBank()->Items()) {
                std::int64_t blueprints = 0;
                // A step's cost is looked up by the level it leads to, so the loop leaves out the
                // first level and includes the present one. Going from level 1 to 3 adds the steps
                // for 2 and 3.
                for (int level = first.TurretLevel(turret->ID()) + 1; level <= now.TurretLevel(turret->ID());
                     ++level) {
                    coins += Nearest(turret->UpgradeSteps(), level).price;
                    blueprints += Nearest(turret->UpgradeSteps(), level).blueprint;
                }
                const std::int64_t spent = first.turretsBlueprintsData.AmountOf(turret->ID()) -
                                           now.turretsBlueprintsData.AmountOf(turret->ID());
                if (spent != blueprints)
                    return Format("{0}: {1} blueprints spent for levels that cost {2}", turret->Name(), spent,
                                  blueprints);
            }
            const std::int64_t spent =
                first.AmountOf(ECurrencyType::Soft) - now.AmountOf(ECurrencyType::Soft);
            if (spent != coins)
                return Format("{0} coins spent for turret levels that cost {1}", spent, coins);
            return {};
        },
        .gains =
            [](const Progress& now) {
                // One number per turret in bank order. Keeping them apart means that a level lost
                // on one turret cannot be hidden by a level gained on another.
                std::vector<std::int64_t> levels;
                for (const Turret& turret : Global::TurretsBank()->Items())
                    levels.push_back(now.TurretLevel(turret->ID()));
                return levels;
            },
    });

    // The worn vest's slot.
    constexpr int Armour = static_cast<int>(InventoryItemConfig::ItemTypes::Armor);
    purchases.push_back({
        .name = "item upgrades",
        .save = Rich(R"("inventoryBlueprintsData":{"entries":[{"key":1,"amount":1000000}]},
 "inventoryData":{"equippedItems":[{"ID":3,"ItemType":1,"isEquipped":true}],"receivedItems":1})"),
        .opening = {"wait 3", "tap LobbyPageButton.button 1", "wait 1", "tap EquippedItemUI.button 1",
                    "wait 1"},
        .round = {"tap InventoryItemPopupUI.upgradeButton", "wait 0.1"},
        .conservation = [](const Progress& first, const Progress& now) -> std::string {
            // The price tables take the enum, while SlotLevel takes the int in Armour; both name
            // the same slot.
            const auto type = InventoryItemConfig::ItemTypes::Armor;
            std::int64_t coins = 0;
            std::int64_t blueprints = 0;
            // Here the price is asked with the level being left, unlike the turret steps, so the
            // range is shifted by one: going from level 1 to 3 adds the prices asked at 1 and 2.
            for (int level = first.SlotLevel(Armour); level < now.SlotLevel(Armour); ++level) {
                coins += Global::InventoryParameters()->GetNextLevelPrice(type, level);
                blueprints += Global::InventoryParameters()->GetNextLevelBlueprintPrice(type, level);
            }
            const std::int64_t spentCoins =
                first.AmountOf(ECurrencyType::Soft) - now.AmountOf(ECurrencyType::Soft);
            // The rule uses the total over all keys, so blueprints taken from another entry would
            // count as spent too.
            const std::int64_t spentBlueprints =
                first.inventoryBlueprintsData.Total() - now.inventoryBlueprintsData.Total();
            if (spentCoins != coins || spentBlueprints != blueprints)
                return Format("{0} coins and {1} blueprints spent for slot levels that cost {2} and {3}",
                              spentCoins, spentBlueprints, coins, blueprints);
            return {};
        },
        .gains = [](const Progress& now) { return std::vector<std::int64_t>{now.SlotLevel(Armour)}; },
    });

    // 27 alike helmets fuse to nine, three and one; the weight of three of a rarity is one of the next.
    purchases.push_back({
        .name = "fusing",
        .save = Rich(R"("inventoryData":{"inStockItems":[)" + Repeat(R"({"ID":1,"ItemType":0})", 27) + "," +
                     Repeat(R"({"ID":2,"ItemType":0})", 9) + R"(],"receivedItems":36})"),
        .opening = {"wait 3", "tap LobbyPageButton.button 1", "wait 1", "tap FuseButtonScript.button",
                    "wait 1"},
        .round = {"tap InventoryItemMergeScreenUI.fuseAllButton", "wait 0.6",
                  "tap InventoryItemMergeAllResultPopUPUI.closeButtons", "wait 0.6"},
        .conservation = [](const Progress& first, const Progress& now) -> std::string {
            // Worn items are weighed together with the stock, so an item that changes lists keeps
            // its share. Three items of rarity 0 weigh 3, as does the one of rarity 1 made from
            // them; a fusion stored by halves changes the sum.
            const auto weight = [](const Progress& progress) {
                return Weight(progress.inventoryData.inStockItems, 3) +
                       Weight(progress.inventoryData.equippedItems, 3);
            };
            if (weight(now) != weight(first))
                return Format("the items weigh {0} where {1} were fused", weight(now), weight(first));
            return {};
        },
        .gains =
            [](const Progress& now) {
                // Fusing shrinks the stock, so the count is negated to make progress rise: from 36
                // items to 12 the number goes from -36 to -12. The signed std::ssize is needed, as
                // negating an unsigned size would wrap round.
                return std::vector<std::int64_t>{-std::ssize(now.inventoryData.inStockItems)};
            },
    });

    // 125 helmet chips merge five into one, over three rounds.
    std::string chips;
    // Five IDs with 25 chips each make the 125 that receivedChips states; change the two together.
    for (int id = 11; id <= 15; ++id)
        chips += (chips.empty() ? "" : ",") + Repeat(R"({"ID":)" + std::to_string(id) + "}", 25);
    purchases.push_back({
        .name = "chip quick merge",
        .save = Rich(R"("chipsData":{"inStockChips":[)" + chips + R"(],"receivedChips":125})"),
        .opening = {"wait 3", "tap LobbyPageButton.button 1", "wait 1", "tap ChipGearButtonScript.chipButton",
                    "wait 0.5"},
        .round = {"tap QuickMergeButton.button", "wait 0.6", "tap ChipsQuickMergeScreenUI.confirmButton",
                  "wait 0.6", "tap ChipsQuickMergeResultScreenUI.closeButton", "wait 0.6"},
        .conservation = [](const Progress& first, const Progress& now) -> std::string {
            // The base is 5 because five chips make one. Sockets are included through AllChips, so
            // chips that are worn count as well.
            if (Weight(now.AllChips(), 5) != Weight(first.AllChips(), 5))
                return Format("the chips weigh {0} where {1} were merged", Weight(now.AllChips(), 5),
                              Weight(first.AllChips(), 5));
            return {};
        },
        .gains = [](const Progress& now) { return std::vector<std::int64_t>{-std::ssize(now.AllChips())}; },
    });

    // A warrior chest for a key, a glory chest for gems; each gives one chip.
    purchases.push_back({
        .name = "store chests",
        .save = Rich({}),
        .opening = {"wait 3", "tap LobbyPageButton.button 4", "wait 1"},
        .round = {"tap StoreChestContainerUI.openx1Button 0", "wait 2.5",
                  "tap StoreChestOpeningPopUpUI.closeButtons", "wait 1",
                  "tap StoreChestContainerUI.openx1Button 1", "wait 2.5",
                  "tap StoreChestOpeningPopUpUI.closeButtons", "wait 1"},
        .conservation = [](const Progress& first, const Progress& now) -> std::string {
            // The price comes from the designer data, so a new price there needs no change here.
            const int price = Global::StoreChestsParameters()->GloryChest.Openx1Price;
            const std::int64_t keys =
                first.AmountOf(ECurrencyType::WarriorChestKey) - now.AmountOf(ECurrencyType::WarriorChestKey);
            const std::int64_t gems = first.AmountOf(ECurrencyType::Hard) - now.AmountOf(ECurrencyType::Hard);
            // Counts chips whatever their rarity, because a chest is judged by having given a
            // chip, not by which one.
            const std::int64_t chips = std::ssize(now.AllChips()) - std::ssize(first.AllChips());
            // The remainder is tested first, since the division would silently drop a part
            // payment. At a price of 100, for instance, 2 keys and 300 gems must have brought
            // exactly 5 chips.
            if (gems % price != 0 || chips != keys + gems / price)
                return Format("{0} keys and {1} gems paid, at {2} a chest, for {3} chips", keys, gems, price,
                              chips);
            return {};
        },
        .gains = [](const Progress& now) { return std::vector<std::int64_t>{std::ssize(now.AllChips())}; },
    });

    // Coins and hero points for gems: the second coin pack and the third material pack.
    const auto coins = std::make_shared<Pack>();
    // Both packs are shared between the rule and learn: learn fills them in once the game is
    // running, and the rule, made earlier, sees the same objects. Shared ownership also keeps them
    // alive after this function returns, which references to locals would not.
    const auto heroPoints = std::make_shared<Pack>();
    purchases.push_back({
        .name = "store packs",
        .save = Rich({}),
        .opening = {"wait 3", "tap LobbyPageButton.button 4", "wait 1"},
        .round = {"tap GoldPackContentUI.purchaseButton 1", "wait 1", "tap RewardsPopupUI.closeButton",
                  "wait 1", "tap MaterialsPackContentUI.purchaseButton 2", "wait 1",
                  "tap RewardsPopupUI.closeButton", "wait 1"},
        .conservation = [coins, heroPoints](const Progress& first, const Progress& now) -> std::string {
            const std::int64_t gotCoins =
                now.AmountOf(ECurrencyType::Soft) - first.AmountOf(ECurrencyType::Soft);
            const std::int64_t gotPoints =
                now.AmountOf(ECurrencyType::HeroPoints) - first.AmountOf(ECurrencyType::HeroPoints);
            const std::int64_t gems = first.AmountOf(ECurrencyType::Hard) - now.AmountOf(ECurrencyType::Hard);
            // Before the packs are read, nothing has been bought.
            if (coins->reward == 0 || heroPoints->reward == 0) return gems == 0 ? "" : "gems paid too early";
            // Gains must be whole packs before the divisions can be trusted to count them. If 1000
            // coins cost 50 gems and 20 points cost 30, then 2000 coins and 20 points must have
            // cost 2 * 50 + 1 * 30 = 130 gems.
            if (gotCoins % coins->reward != 0 || gotPoints % heroPoints->reward != 0 ||
                gems != gotCoins / coins->reward * coins->price +
                            gotPoints / heroPoints->reward * heroPoints->price)
                return Format("{0} gems paid for {1} coins and {2} hero points", gems, gotCoins, gotPoints);
            return {};
        },
        .gains =
            [](const Progress& now) { return std::vector<std::int64_t>{-now.AmountOf(ECurrencyType::Hard)}; },
        .learn =
            [coins, heroPoints](PlaytestProcess& game) {
                // The ASSERT macros leave only this lambda, so a failed first read does not stop
                // the second. RunChain looks for the fatal failure after learn returns.
                const auto read = [&](std::string_view command, std::size_t index, Pack& pack) {
                    const std::optional<std::string> answer = game.Ask(command);
                    ASSERT_TRUE(answer);
                    Packs packs;
                    ASSERT_EQ(FromJson(*answer, packs), std::nullopt);
                    ASSERT_GT(packs.components.size(), index);
                    pack = packs.components[index];
                    // The reward is a divisor in the rule, and zero there means that the pack is
                    // not read yet, so it must be positive.
                    ASSERT_GT(pack.reward, 0);
                };
                read("get GoldPackContentUI", 1, *coins);
                read("get MaterialsPackContentUI", 2, *heroPoints);
            },
    });
    return purchases;
}

/// A save as the tool answers it, checked against the chain's first save.
using Answered = PlaytestAnswer;

// A missing line stays empty, and the caller decides whether that is an error. A line that is
// malformed or lists errors fails the test without ending it, and the answer is returned all the
// same.
std::optional<Answered> Read(const std::optional<std::string>& line) {
    if (!line) return std::nullopt;
    Answered answer;
    EXPECT_EQ(FromJson(*line, answer), std::nullopt) << *line;
    EXPECT_THAT(answer.errors, testing::IsEmpty()) << *line;
    return answer;
}

// FromJson returns an empty optional on success. A failure is recorded but does not stop the
// chain, so the rules still run on the returned value and may report failures of their own.
Progress Parse(const std::string& save) {
    Progress progress;
    EXPECT_EQ(FromJson(save, progress), std::nullopt) << save;
    return progress;
}

// Totals over all chains. The test compares kills and loads with the planned number, so a chain
// that ended early does not go unnoticed; checked is only printed.
struct Figures {
    int kills = 0;
    int loads = 0;
    int checked = 0;
};

/// Kills the game that many times in sessions of one kind of purchase on one data folder, checking each
/// restart against what had been answered before its kill.
void RunChain(const Purchase& purchase, int kills, std::mt19937& random, Figures& figures) {
    SCOPED_TRACE(purchase.name);
    // One data folder serves all sessions of the chain, so each restart finds what the killed game
    // left. The starting save lies in a folder of its own, apart from the game's data.
    const TemporaryFolder data;
    const TemporaryFolder start;
    start.Write("save.json", purchase.save);

    // Set by the first check, from the save the game answers after loading, not from
    // purchase.save. Whatever loading itself changes is thus part of the baseline, and later saves
    // are compared with it across all kills, so small losses add up instead of being forgotten.
    std::optional<Progress> first;
    // The newest save the game has answered. A restart may be ahead of it but not behind.
    std::string lastAnswered;
    const auto check = [&](const std::string& save, std::string_view when) {
        SCOPED_TRACE(when);
        const Progress now = Parse(save);
        if (!first) first = now;
        EXPECT_EQ(purchase.conservation(*first, now), "");
        ++figures.checked;
        return now;
    };

    // There is one session more than there are kills: with two kills, sessions 0 and 1 are killed
    // and session 2 loads what is left and ends normally. This is why loads equals kills at the
    // end.
    for (int session = 0; session <= kills; ++session) {
        SCOPED_TRACE(Format("session {0}", session));
        // Only session 0 is given the starting save. The others must get their state from the data
        // folder, which is what the chain tests.
        PlaytestProcess game(data.Path(), session == 0 ? Format("--seed {0} --progress '{1}/save.json'",
                                                                session, start.Path().string())
                                                       : Format("--seed {0}", session));
        const std::optional<Answered> loaded = Read(game.Ask("progress"));
        ASSERT_TRUE(loaded && loaded->ok) << "the game did not start";
        ASSERT_FALSE(loaded->progress.empty());
        // Looks at names directly in the data folder, without descending into subfolders; one that
        // contains "damaged" fails the session even if the save itself loaded well.
        for (const auto& file : std::filesystem::directory_iterator(data.Path()))
            EXPECT_EQ(file.path().filename().string().find("damaged"), std::string::npos) << file.path();
        const Progress restarted = check(loaded->progress, "on loading");
        if (session > 0) {
            ++figures.loads;
            // The kill may have come after the next purchase was stored but before it was answered; never
            // before anything answered was.
            const std::vector<std::int64_t> before = purchase.gains(Parse(lastAnswered));
            // For one purchase the list has the same length and order at both readings, so the
            // index is valid in both. If level 3 was answered, a restart at 3 or 4 passes and one
            // at 2 fails.
            const std::vector<std::int64_t> after = purchase.gains(restarted);
            for (std::size_t i = 0; i < before.size(); ++i)
                EXPECT_GE(after[i], before[i]) << "lost from the answered save:\n" << lastAnswered;
        }
        // From here on the loaded save is the least the next restart may show, even if the kill
        // comes before a tap has been answered. It must be set after the comparison above, which
        // needs the old value.
        lastAnswered = loaded->progress;
        if (session == kills) {
            // A last round without a kill shows that the taps do buy, so that the rules above had goods to
            // weigh.
            for (const std::string& command : purchase.opening) ASSERT_TRUE(game.Ask(command));
            for (const std::string& command : purchase.round) ASSERT_TRUE(game.Ask(command));
            const std::optional<Answered> saved = Read(game.Ask("progress"));
            ASSERT_TRUE(saved);
            const Progress last = check(saved->progress, "after the last round");
            // Vectors compare by the first number that differs, so one raised level is enough. The
            // comparison is with the chain's first save, because earlier sessions may already have
            // used up what there was to fuse or merge.
            EXPECT_GT(purchase.gains(last), purchase.gains(*first)) << "nothing was bought";
            EXPECT_EQ(game.Finish(), 0);
            break;
        }

        // The opening has to run first, to bring up the page that learn reads from. It runs again
        // as part of the commands below.
        if (session == 0 && purchase.learn) {
            for (const std::string& command : purchase.opening) ASSERT_TRUE(game.Ask(command));
            purchase.learn(game);
            // An ASSERT inside learn does not return from this function, so its failure is picked
            // up here before the chain goes on with packs that were not read.
            if (testing::Test::HasFatalFailure()) return;
        }

        // The kill falls within a command somewhere in the first rounds.
        std::vector<std::string> commands = purchase.opening;
        for (int round = 0; round < 4; ++round)
            commands.insert(commands.end(), purchase.round.begin(), purchase.round.end());
        // The range includes both ends, hence the - 1. The item upgrades have 5 opening commands
        // and 4 rounds of 2, 13 in all, so the kill falls on index 5 to 12 and the opening is
        // always answered in full.
        const std::size_t killed =
            std::uniform_int_distribution<std::size_t>(purchase.opening.size(), commands.size() - 1)(random);
        for (std::size_t i = 0; i < killed; ++i) {
            const std::optional<Answered> answer = Read(game.Ask(commands[i]));
            ASSERT_TRUE(answer) << commands[i] << ": no answer";
            // The save is read back after taps only. During a wait lastAnswered keeps the state
            // after the latest tap, which is still a valid lower bound.
            if (!commands[i].starts_with("tap")) continue;
            const std::optional<Answered> saved = Read(game.Ask("progress"));
            ASSERT_TRUE(saved) << "progress: no answer";
            check(saved->progress, commands[i]);
            // Moved forward only once the save has been answered, so the next restart is held to
            // what the game reported and to nothing it merely might have stored.
            lastAnswered = saved->progress;
        }
        // An answer that comes before the kill is not read back; the check on loading still holds its rule.
        const std::chrono::microseconds delay{std::uniform_int_distribution<int>(0, 60'000)(random)};
        // The delay is drawn between 0 and 60 milliseconds to vary the moment of the kill. The
        // result is not needed: no answer is acceptable here, while one that did arrive is still
        // checked for errors by Read.
        Read(game.AskAndKill(commands[killed], delay));
        ++figures.kills;
    }
}

// The fixture gives this process the game's designer data, where the price tables are read.
using KillTest = GameTest;

TEST_F(KillTest, KillsWhileBuyingNeverLoseAnAnsweredPurchaseNorPayWithoutTheGoods) {
    const std::vector<Purchase> purchases = Purchases();
    // The short run makes one chain for each kind of purchase. The full run makes 50 chains of 10
    // kills, going round the kinds in turn.
    const int chains = IsFullRun() ? 50 : static_cast<int>(purchases.size());
    const int killsInAChain = IsFullRun() ? 10 : 2;

    // A fixed seed repeats the same choice of commands and delays with the same standard library.
    // The generator is passed by reference through all chains, so they do not repeat one another's
    // kill points.
    std::mt19937 random(20270101);
    Figures figures;
    // An ASSERT in RunChain returns only from RunChain, so the loop has to look for a fatal
    // failure itself. Failures of EXPECT let the remaining chains run.
    for (int chain = 0; chain < chains && !HasFatalFailure(); ++chain)
        RunChain(purchases[static_cast<std::size_t>(chain) % purchases.size()], killsInAChain, random,
                 figures);

    EXPECT_EQ(figures.kills, chains * killsInAChain);
    EXPECT_EQ(figures.loads, figures.kills);
    std::cout << Format("{0} kills, {1} loads, {2} saves checked\n", figures.kills, figures.loads,
                        figures.checked);
}

}  // namespace

}  // namespace Tests
