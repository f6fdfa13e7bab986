#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "Engine/Core/Fields.h"
#include "Engine/Core/Format.h"
#include "Engine/Core/Immortal.h"

// A field of type std::shared_ptr<Base>, with Base abstract, holds a record whose class the designer picks:
//
//     eventTracker: {type: SpendCurrencyEventTracker, currency: Hard}
namespace Engine {

namespace Detail {

template <class Base>
struct RecordType {
    std::string_view name;
    const std::type_info* identity;
    std::shared_ptr<Base> (*create)();
};

template <class Base>
std::vector<RecordType<Base>>& RecordTypes() {
    return Immortal<std::vector<RecordType<Base>>>();
}

/// The `type` field of such a record: reading it creates the record.
template <class Base>
struct RecordTypeField {
    std::shared_ptr<Base>* record;

    std::string Spell() const {
        const Base& instance = **record;
        for (const RecordType<Base>& type : RecordTypes<Base>()) {
            if (*type.identity == typeid(instance)) return std::string(type.name);
        }
        return {};
    }

    void Create(const std::string& name) const {
        const auto type = std::ranges::find(RecordTypes<Base>(), name, &RecordType<Base>::name);
        *record = type == RecordTypes<Base>().end() ? nullptr : type->create();
    }

    friend void DescribeValue(Fields& fields, RecordTypeField& field) {
        fields.Symbol([&] { return field.Spell(); }, [&](const std::string& name) { field.Create(name); });
    }
};

}  // namespace Detail

/// Lets designer data choose T where a Base is asked for. One constant of it stands in T's source file.
template <class Base, std::derived_from<Base> T>
struct RecordRegistration {
    RecordRegistration() {
        const auto create = []() -> std::shared_ptr<Base> { return std::make_shared<T>(); };
        Detail::RecordTypes<Base>().push_back({TypeName<T>, &typeid(T), create});
    }
};

template <Described Base>
void DescribeValue(Fields& fields, std::shared_ptr<Base>& record) requires std::is_abstract_v<Base> {
    if (!fields.Nullable(record != nullptr)) return record.reset();
    fields.Record([&] {
        Detail::RecordTypeField<Base> type{&record};
        fields("type", type);
        if (!record) return fields.Reject(Format("its type must name a kind of {0}", TypeName<Base>));
        record->Describe(fields);
    });
}

}  // namespace Engine
