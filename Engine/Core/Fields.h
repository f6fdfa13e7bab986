#pragma once

#include <algorithm>
#include <array>
#include <concepts>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Core/EnumMembers.h"
#include "Engine/Core/FunctionRef.h"
#include "Engine/Core/Math.h"

namespace Engine {

class Fields;
class SceneObject;
class Tracked;

/// A type that names its stored fields.
template <class T>
concept Described = requires(T& value, Fields& fields) {
    value.Describe(fields);
};

/// Whether a reference may be left empty. Designer data must fill every one that is not Optional.
enum class Need { Required, Optional };
inline constexpr Need Optional = Need::Optional;

/// Whether a value of this type can hold a reference into the scene, which copying has to redirect.
template <class T>
inline constexpr bool MayReferToScene = Described<T>;
template <class T>
inline constexpr bool MayReferToScene<std::vector<T>> = MayReferToScene<T>;

/// What a reference into the scene is to: an object, its transform or one of its components.
struct SceneTarget {
    std::string_view typeName;
    Tracked* (*pickFrom)(SceneObject& object);
};

/// The visitor to which a type names its stored fields, once and in order:
///
///     void Bullet::Describe(Fields& fields) {
///         fields("speed", speed);
///         fields("subbuletPrefab", subbuletPrefab, Optional);
///     }
///
/// That one list reads designer data, reads and writes the save, copies objects and checks content; each of
/// those is a class derived from this one. A field can be of any type for which there is a DescribeValue
/// function, which spells the value out in the few shapes below.
class Fields {
public:
    virtual ~Fields() = default;

    template <class T>
    void operator()(std::string_view name, T& value, Need need = Need::Required) {
        if (!Enter({name, need, MayReferToScene<T>, &value, &Assign<T>})) return;
        DescribeValue(*this, value);
        Leave();
    }

    virtual void Value(bool&) {}
    virtual void Value(std::int64_t&) {}
    virtual void Value(float&) {}
    virtual void Value(std::string&) {}
    virtual void Choice(int& /*value*/, std::span<const EnumMember>) {}

    /// A value that is written as a text, such as a colour or the path of a resource.
    virtual void Symbol(FunctionRef<std::string()> /*spell*/,
                        FunctionRef<void(const std::string&)> /*parse*/) {}

    /// `resize` makes room for that many new elements, or refuses to.
    virtual void List(std::size_t size, FunctionRef<bool(std::size_t)> resize,
                      FunctionRef<void(std::size_t)> describeElement);

    virtual void Record(FunctionRef<void()> describeFields) { describeFields(); }

    /// Whether the data gives a single value where a list would give one for each axis or side.
    virtual bool IsShorthand() { return false; }

    /// Opens a value that can be none. Returns whether there is, or from now on shall be, one to describe.
    virtual bool Nullable(bool isSet) { return isSet; }

    virtual void SceneReference(Tracked*& /*target*/, const SceneTarget&) {}

    /// Reports that the value just read is not acceptable.
    virtual void Reject(std::string_view /*problem*/) {}

    /// States a rule about a field of the record being described. It is looked at once, when all of the
    /// designer data for the record has been read; IsChecking says when, for a rule that is costly to work
    /// out.
    virtual void Require(bool /*holds*/, std::string_view /*field*/, std::string_view /*rule*/) {}
    virtual bool IsChecking() const { return false; }

    /// Rejects a list of another length than the expected one.
    bool ExpectCount(std::size_t expected, std::size_t found);

    /// The file, line and field being read, for an error that can only be found later.
    virtual std::string Where() const { return {}; }

protected:
    struct Field {
        std::string_view name;
        Need need;
        bool mayReferToScene;
        void* address;
        void (*assign)(void* to, const void* from);
    };

    /// Returns whether to go into the field's value; if so, Leave follows.
    virtual bool Enter(const Field& field) = 0;
    virtual void Leave() {}

private:
    template <class T>
    static void Assign(void* to, const void* from) {
        *static_cast<T*>(to) = *static_cast<const T*>(from);
    }
};

void DescribeValue(Fields& fields, bool& value);
void DescribeValue(Fields& fields, int& value);
void DescribeValue(Fields& fields, std::int64_t& value);
void DescribeValue(Fields& fields, float& value);
void DescribeValue(Fields& fields, std::string& value);
void DescribeValue(Fields& fields, Vec2& value);
void DescribeValue(Fields& fields, Vec3& value);
void DescribeValue(Fields& fields, Vec4& value);

/// A row of values that designer data gives one by one, or as one for all: `scale: 2`.
template <class T>
void DescribeRow(Fields& fields, std::span<T> values) {
    if (fields.IsShorthand()) {
        DescribeValue(fields, values[0]);
        std::ranges::fill(values, values[0]);
        return;
    }
    fields.List(
        values.size(), [&](std::size_t size) { return fields.ExpectCount(values.size(), size); },
        [&](std::size_t index) { DescribeValue(fields, values[index]); });
}

template <class T, std::size_t Size>
void DescribeValue(Fields& fields, std::array<T, Size>& values) {
    DescribeRow<T>(fields, values);
}

template <Enumeration T>
void DescribeValue(Fields& fields, T& value) {
    int number = static_cast<int>(value);
    fields.Choice(number, EnumMembers<T>());
    value = static_cast<T>(number);
}

template <Described T>
void DescribeValue(Fields& fields, T& record) {
    fields.Record([&] { record.Describe(fields); });
}

template <class T>
void DescribeValue(Fields& fields, std::vector<T>& list) {
    const auto resize = [&](std::size_t size) {
        list.clear();
        list.resize(size);
        return true;
    };
    fields.List(list.size(), resize, [&](std::size_t index) { DescribeValue(fields, list[index]); });
}

/// A value that may be left open. Describe it as Optional.
template <class T>
void DescribeValue(Fields& fields, std::optional<T>& value) {
    if (!fields.Nullable(value.has_value())) return value.reset();
    DescribeValue(fields, value ? *value : value.emplace());
}

/// A record that lists and views share by identity. It is stored like any other record.
template <Described T>
void DescribeValue(Fields& fields, std::shared_ptr<T>& record) requires std::default_initializable<T> {
    if (!fields.Nullable(record != nullptr)) return record.reset();
    if (!record) record = std::make_shared<T>();
    DescribeValue(fields, *record);
}

}  // namespace Engine
