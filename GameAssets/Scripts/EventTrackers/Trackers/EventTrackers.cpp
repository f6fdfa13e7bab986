/*
 * Turns game-wide events into amounts on EventFired. Each tracker subscribes to one bus event in
 * Start and leaves it in Stop, with itself as the key for both. Four of them fire 1 per matching
 * event; the currency tracker works out its amount by comparing balances. The registrations at the
 * end tie the classes to EventTrackerBase, so they need no header.
 */
#include "GameAssets/Scripts/Common/Saturating.h"
#include "GameAssets/Scripts/Economy/ECurrencyType.h"
#include "GameAssets/Scripts/EventBus.h"
#include "GameAssets/Scripts/EventTrackers/EventTrackerBase.h"

namespace Kelvarn::inline EventTrackers {

namespace {

class CompleteLevelEventTracker final : public EventTrackerBase {
    void Start() override {
        EventBus::LevelCompleted.Add(this, [this](int) { FireEvent(1); });
    }
    void Stop() override { EventBus::LevelCompleted.Remove(this); }
};

/// Counts the kills that the player is rewarded for, not the enemies that crash or are swept away.
class KillEnemyEventTracker final : public EventTrackerBase {
    void Start() override {
        EventBus::EnemyDeath.Add(this, [this](Enemy&, bool isRewarded) {
            if (isRewarded) FireEvent(1);
        });
    }
    void Stop() override { EventBus::EnemyDeath.Remove(this); }
};

/// Counts every decrease of one currency.
class SpendCurrencyEventTracker final : public EventTrackerBase {
    void Describe(Fields& fields) override { fields("currency", currency); }

    void Start() override {
        // The starting point is taken here, so that what was spent before Start is not counted.
        lastValue = GetAmount(currency);
        EventBus::CurrencyAmountChanged.Add(this, &SpendCurrencyEventTracker::OnCurrencyAmountChanged);
    }
    void Stop() override { EventBus::CurrencyAmountChanged.Remove(this); }

    void OnCurrencyAmountChanged(ECurrencyType changed) {
        if (changed != currency) return;
        // The new balance is stored on increases too, so a later drop is measured from it: 100,
        // then 150, then 120 fires 30. The 64-bit type keeps the subtraction from overflowing
        // before Saturated narrows it to int.
        const std::int64_t before = std::exchange(lastValue, GetAmount(currency));
        if (lastValue < before) FireEvent(Saturated(before - lastValue));
    }

    ECurrencyType currency{};
    int lastValue = 0;
};

// Counts upgrades, not levels: an item reaching level 7 fires 1.
class UpgradeEquippmentEventTracker final : public EventTrackerBase {
    void Start() override {
        EventBus::ItemUpgraded.Add(this, [this](std::string_view, int) { FireEvent(1); });
    }
    void Stop() override { EventBus::ItemUpgraded.Remove(this); }
};

// Listens for the payout of a rewarded video, so one that only began does not count.
class WatchAdEventTracker final : public EventTrackerBase {
    void Start() override {
        EventBus::RWCompleted.Add(this, [this](std::string_view) { FireEvent(1); });
    }
    void Stop() override { EventBus::RWCompleted.Remove(this); }
};

// Designer data picks a tracker by its class, so a new tracker needs a registration here as well.
const RecordRegistration<EventTrackerBase, CompleteLevelEventTracker> completeLevel;
const RecordRegistration<EventTrackerBase, KillEnemyEventTracker> killEnemy;
const RecordRegistration<EventTrackerBase, SpendCurrencyEventTracker> spendCurrency;
const RecordRegistration<EventTrackerBase, UpgradeEquippmentEventTracker> upgradeEquipment;
const RecordRegistration<EventTrackerBase, WatchAdEventTracker> watchAd;

}  // namespace

}  // namespace Kelvarn::inline EventTrackers
