#pragma once

#include "GameAssets/Scripts/Common/DataBanks/DataBank.h"

namespace DataBanks {

/// A reference to a record of a bank, which holds its id alone; 0 means none. Designer data may give the
/// record's name for the id.
template <class TBank, class TItem>
class DataBankItemID {
public:
    template <class T>
    static T Create(int id) {
        T reference;
        reference.id = id;
        return reference;
    }

    int ID() const { return id; }
    bool IsValid() const { return id > 0; }

    /// None when the bank has no record with the id.
    Engine::Ref<const TItem> Item() const {
        if (!item || item->ID() != id) item = TBank::Instance()->GetItem(id);
        return item;
    }

    friend void DescribeValue(Engine::Fields& fields, DataBankItemID& reference) {
        fields.Symbol(
            [&] { return std::to_string(reference.id); },
            [&](const std::string& text) {
                const std::optional<int> id = IdOf(text);
                if (!id) fields.Reject(Engine::Format("{0} has no \"{1}\"", Engine::TypeName<TBank>, text));
                reference.id = id.value_or(0);
            });
    }

private:
    static std::optional<int> IdOf(const std::string& idOrName) {
        if (idOrName == "0") return 0;
        if (!TBank::Instance()) return std::nullopt;
        for (const Engine::Ref<const TItem>& each : TBank::Instance()->Items()) {
            if (each && (each->Name() == idOrName || std::to_string(each->ID()) == idOrName))
                return each->ID();
        }
        return std::nullopt;
    }

    int id = 0;
    mutable Engine::Ref<const TItem> item;
};

}  // namespace DataBanks
