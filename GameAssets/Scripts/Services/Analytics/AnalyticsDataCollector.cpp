/*
 * Listens to the event bus and forwards what happens as named analytics events with text
 * parameters. Stage events are sorted by mode and by whether the stage is the next one to win or a
 * replay. Attempts are counted per stage and mode in preferences, outside the JSON save. A start
 * raises the count, and the later win or loss reports that same count.
 */
#include "GameAssets/Scripts/Services/Analytics/AnalyticsDataCollector.h"

#include "Engine/Storage/Preferences.h"
#include "GameAssets/Scripts/EventBus.h"
#include "GameAssets/Scripts/GameController.h"
#include "GameAssets/Scripts/Global.h"
#include "GameAssets/Scripts/Saves/SavesManager.h"
#include "GameAssets/Scripts/Services/IAP/IAPConfig.h"
#include "QuillotSDK/Modules/Analytics/Scripts/Analytics.h"

namespace Kelvarn::inline Services::inline Analytics {

namespace {

struct Parameter {
    const char* name;
    FormatArgument value;
};

// Each value is formatted to text first, so numbers and strings take the same path to the event.
void Send(const char* eventName, std::initializer_list<Parameter> parameters) {
    auto event = Quillot::Analytics::Analytics::Key(eventName);
    for (const auto& [name, value] : parameters) event.Param(name, Format("{0}", value));
    event.Send();
}

const char* ByMode(const char* normal, const char* elite) {
    return Global::GameController()->IsEliteMode() ? elite : normal;
}

// The mode picks the pattern, which keeps separate counts for the same stage number. Stage 4 uses
// "level_4_attempt" in normal mode and "level_4_elite_attempt" in elite mode.
std::string AttemptKey(int stage) {
    return Format(ByMode("level_{0}_attempt", "level_{0}_elite_attempt"), stage);
}

}  // namespace

void AnalyticsDataCollector::Initialize() {
    EventBus::LevelStarted.Add(this, &OnLevelStarted);
    EventBus::LevelCompleted.Add(this, &OnLevelCompleted);
    EventBus::LevelFailed.Add(this, &OnLevelFailed);
    EventBus::ItemUpgraded.Add(this, [](std::string_view item, int level) {
        Send("item_upgraded", {{"item", item}, {"level", level}});
    });
    EventBus::TurretUpgraded.Add(this, [](std::string_view item, int level) {
        Send("turret_upgraded", {{"item", item}, {"level", level}});
    });
    EventBus::TalentPurchased.Add(this, [] {
        // The bus event carries no data, so the number of purchased talents is read from the save.
        Send("talent_purchased", {{"talents", Global::SavesManager().TalentsData().PurchasedTalents()}});
    });
    EventBus::RWStarted.Add(this, [](std::string_view placement) {
        Send("rw_started", {{"placement", placement}});
    });
    EventBus::RWCompleted.Add(this, [](std::string_view placement) {
        Send("rw_completed", {{"placement", placement}});
    });
    // Nothing sells for money yet, so nothing raises this.
    EventBus::IAPPurchased.Add(this, [](const IAPConfig& product) {
        Send("iap_purchased", {{"id", product.ProductID()}});
    });
    EventBus::WarriorChestOpened.Add(this, [](int amount) {
        Send("warrior_chest_opened", {{"amount", amount}});
    });
    EventBus::GloryChestOpened.Add(this, [](int amount) {
        Send("glory_chest_opened", {{"amount", amount}});
    });
}

void AnalyticsDataCollector::OnLevelStarted(int stage) {
    if (IsReplay(stage)) return;
    // Counted before sending, so the event includes the try that is starting: with 2 stored, it
    // reports attempt 3.
    AddAttempt(stage);
    Send(ByMode("level_started", "level_elite_started"), {{"level", stage}, {"attempt", GetAttempt(stage)}});
}

void AnalyticsDataCollector::OnLevelCompleted(int stage) {
    // A replay is reported only when it is won, since the start and failure handlers return early
    // for one. It carries the next unwon stage of both modes in place of an attempt number.
    if (IsReplay(stage)) {
        const SavesManager& save = Global::SavesManager();
        Send(ByMode("level_replay", "level_elite_replay"), {{"level", stage},
                                                            {"last_normal_level", save.NextLevelOf(false)},
                                                            {"last_elite_level", save.NextLevelOf(true)}});
    } else {
        Send(ByMode("level_completed", "level_elite_completed"),
             {{"level", stage}, {"attempt", GetAttempt(stage)}});
    }
}

void AnalyticsDataCollector::OnLevelFailed(int stage) {
    // The count is left alone here, so the loss has the same attempt number as its start.
    if (IsReplay(stage)) return;
    Send(ByMode("level_failed", "level_elite_failed"), {{"level", stage}, {"attempt", GetAttempt(stage)}});
}

// With 5 stages won in the present mode the next is 6, so stage 6 is no replay and stage 3 is. A
// win must therefore be announced before the save counts it: afterwards the next would be 7, and
// stage 6 would pass for a replay.
bool AnalyticsDataCollector::IsReplay(int stage) {
    return stage != Global::SavesManager().NextLevelOf(Global::GameController()->IsEliteMode());
}

void AnalyticsDataCollector::AddAttempt(int stage) {
    // The sum is made in 64 bits, because adding 1 to the largest int would overflow before
    // Saturated could limit it.
    Preferences::SetInt(AttemptKey(stage), Saturated(GetAttempt(stage) + std::int64_t{1}));
}

int AnalyticsDataCollector::GetAttempt(int stage) {
    return Preferences::GetInt(AttemptKey(stage));
}

}  // namespace Kelvarn::inline Services::inline Analytics
