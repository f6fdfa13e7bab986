#pragma once

#include "GameAssets/Scripts/Common/Basics.h"

namespace DataBanks {

/// A configuration record that saves and references know by its id.
class DataBankItem : public Engine::Asset {
public:
    void Describe(Engine::Fields& fields) override {
        fields("id", id);
        fields.Require(id > 0, "id", "must be above 0");
    }

    int ID() const { return id; }

protected:
    int id = 0;
};

/// All records of one kind in the designer's order, found by the name of the bank's class.
template <class TBank, class TItem>
class DataBank : public Engine::Asset {
public:
    /// None when there is no such resource.
    static Engine::Ref<const TBank> Instance() {
        if (!instance) instance = Load<TBank>(Engine::Format("DataBanks/{0}", Engine::TypeName<TBank>));
        return instance;
    }

    void Describe(Engine::Fields& fields) override {
        fields("items", items);
        fields.Require(!items.empty(), "items", "needs at least one");
        for (const Engine::Ref<const TItem>& item : items) {
            if (!fields.IsChecking() || !item) continue;
            fields.Require(GetItem(item->ID()) == item, "items",
                           Engine::Format("the id of {0} is taken", item->Path()));
        }
    }

    const std::vector<Engine::Ref<const TItem>>& Items() const { return items; }

    /// The first record with that id, or none.
    Engine::Ref<const TItem> GetItem(int id) const {
        for (const Engine::Ref<const TItem>& item : items) {
            if (item && item->ID() == id) return item;
        }
        return nullptr;
    }

private:
    static inline Engine::Ref<const TBank> instance;

    std::vector<Engine::Ref<const TItem>> items;
};

}  // namespace DataBanks
