#pragma once

#include "GameAssets/Scripts/Common/Lists.h"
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
        const Entry* const entry = FindBy(entries, &Entry::key, key);
        return entry ? entry->amount : 0;
    }

    void Add(T key, int amount) {
        Entry* const entry = FindBy(entries, &Entry::key, key);
        AddSaturating((entry ? *entry : entries.emplace_back(key)).amount, amount);
        AddSaturating(receivedBlueprints, amount);
        EventBus::BluePrintsAmountChanged.Raise();
        SaveProgress();
    }

    /// Returns false, and changes nothing, when there are too few or the key has never had any.
    bool Spend(T key, int amount) {
        Entry* const entry = FindBy(entries, &Entry::key, key);
        if (!entry || entry->amount < amount) return false;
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
