#pragma once

#include <optional>

#include "GameAssets/Scripts/Common/Basics.h"
#include "GameAssets/Scripts/Economy/ECurrencyType.h"
#include "GameAssets/Scripts/EventBus.h"
#include "GameAssets/Scripts/Global.h"
#include "GameAssets/Scripts/Saves/SavesManager.h"
#include "Tests/Support/EngineTest.h"
#include "Tools/Playtest/ScriptedHost.h"

namespace Tests {

using namespace Kelvarn;

/// Runs the real game on a data folder of its own. A test writes the designer data that it depends on, and
/// then starts the game.
class GameTest : public EngineTest {
protected:
    GameTest();

    /// Stores the save, if one is given, and starts the game without running a frame.
    void Launch(std::string_view progress = {});

    /// Launches it, and runs until the first scene has loaded and the loading screen is gone.
    void Start(std::string_view progress = {});

    /// Runs until the condition holds, and fails the test if that takes ten seconds.
    void RunUntil(FunctionRef<bool()> condition);

    /// The stored text of the save.
    static std::string Stored();

    /// The log lines since the last call that contain that text.
    std::vector<std::string> TakeLog(std::string_view containing = {});

    TemporaryFolder data;
    Playtest::ScriptedHost host;

private:
    Tracked logListener;
    std::vector<std::string> log;
};

/// Runs build/kelvarn-playtest as a process of its own, and returns its answers.
std::string RunPlaytest(const std::filesystem::path& dataFolder, std::string_view commands,
                        std::string_view options = {});

/// The balances in a save's text, as a session's checks read them.
struct SavedCurrencies {
    struct Amount {
        void Describe(Fields& fields) {
            fields("Currency", Currency);
            fields("Amount", Amount);
        }
        int Currency = 0;
        int Amount = 0;
    };

    void Describe(Fields& fields) { fields("currencyDatas", currencyDatas); }
    int AmountOf(ECurrencyType currency) const {
        for (const Amount& amount : currencyDatas)
            if (amount.Currency == static_cast<int>(currency)) return amount.Amount;
        return 0;
    }

    std::vector<Amount> currencyDatas;
};

/// A level of a turret kind (by `ID`) or of an equipment slot (by `ItemType`) in a save's text.
struct SavedLevel {
    void Describe(Fields& fields) {
        fields("ID", ID);
        fields("ItemType", ItemType);
        fields("Level", Level);
    }
    int ID = 0;
    int ItemType = 0;
    int Level = 0;
};

/// The save's "turretsData".
struct SavedTurrets {
    void Describe(Fields& fields) { fields("turrets", turrets); }
    std::vector<SavedLevel> turrets;
};

/// The save's "inventorySlotLevelData".
struct SavedSlotLevels {
    void Describe(Fields& fields) { fields("SlotLevelDatas", SlotLevelDatas); }
    std::vector<SavedLevel> SlotLevelDatas;
};

/// What every answer of the playtest tool holds, and the save for `progress`. A test that reads more derives
/// from it.
struct PlaytestAnswer {
    void Describe(Fields& fields) {
        fields("ok", ok);
        fields("error", error);
        fields("errors", errors);
        fields("progress", progress);
    }

    bool ok = false;
    std::string error;
    std::vector<std::string> errors;
    std::string progress;
};

/// Whether the long runs go at full size (KELVARN_FULL_RUN=1) rather than at the short size that CI runs.
bool IsFullRun();

/// Runs the commands as a player's session, one answer a command, expecting each to succeed without an
/// error line, and returns the save that the session leaves.
std::string PlaySession(const std::filesystem::path& dataFolder, std::string commands,
                        std::string_view options = "--seed 1 --size 540x960");

}  // namespace Tests
