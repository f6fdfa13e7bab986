#pragma once

#include "GameAssets/Scripts/EventBus.h"
#include "GameAssets/Scripts/Saves/SavedRecord.h"

namespace Kelvarn::inline Economy {

/// Saved counts of blueprints by key. Every change raises EventBus::BluePrintsAmountChanged and is saved.
template <class T>
class BlueprintsData {
public:
    struct Entry {
        void Describe(Fields& fields) {
            fields("key", key);
            fields("amount", amount);
        }

        T key{};
        int amount = 0;
    };

    void Describe(Fields& fields) {
        fields("entries", entries);
        fields("receivedBlueprints", receivedBlueprints);
    }

    int GetAmount(T key) const {
        const auto entry = std::ranges::find(entries, key, &Entry::key);
        return entry == entries.end() ? 0 : entry->amount;
    }

    void Add(T key, int amount) {
        const auto entry = std::ranges::find(entries, key, &Entry::key);
        AddSaturating(entry == entries.end() ? entries.emplace_back(key).amount : entry->amount, amount);
        AddSaturating(receivedBlueprints, amount);
        EventBus::BluePrintsAmountChanged.Raise();
        SaveProgress();
    }

    /// Returns false, and changes nothing, when there are too few or the key has never had any.
    bool Spend(T key, int amount) {
        const auto entry = std::ranges::find(entries, key, &Entry::key);
        if (entry == entries.end() || entry->amount < amount) return false;
        AddSaturating(entry->amount, -std::int64_t{amount});
        SaveProgress();
        EventBus::BluePrintsAmountChanged.Raise();
        return true;
    }

    const std::vector<Entry>& GetAll() const { return entries; }

    /// All that were ever added; spending does not lower it.
    int ReceivedBlueprints() const { return receivedBlueprints; }

private:
    std::vector<Entry> entries;
    int receivedBlueprints = 0;
};

}  // namespace Kelvarn::inline Economy
