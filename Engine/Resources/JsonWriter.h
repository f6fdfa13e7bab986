#pragma once

#include <string>
#include <string_view>

#include "Engine/Core/Fields.h"

namespace Engine {

/// Writes described fields as compact JSON: keys in the order of their description, enumerations as their
/// numbers, floats in the shortest form that reads back the same.
class JsonWriter : public Fields {
public:
    std::string TakeText() { return std::move(text); }

    void Value(bool& value) override;
    void Value(std::int64_t& value) override;
    void Value(float& value) override;
    void Value(std::string& value) override;
    void Choice(int& value, std::span<const EnumMember> members) override;
    void Symbol(FunctionRef<std::string()> spell, FunctionRef<void(const std::string&)> parse) override;
    void List(std::size_t size, FunctionRef<bool(std::size_t)> resize,
              FunctionRef<void(std::size_t)> describeElement) override;
    void Record(FunctionRef<void()> describeFields) override;
    bool Nullable(bool isSet) override;

    /// What is in a scene cannot be stored, and is written as null.
    void SceneReference(Tracked*& target, const SceneTarget& type) override;

protected:
    bool Enter(const Field& field) override;

private:
    template <class T>
    void AppendNumber(T number);
    void AppendText(std::string_view value);

    std::string text;
};

template <class T>
std::string ToJson(T& value) {
    JsonWriter writer;
    DescribeValue(writer, value);
    return writer.TakeText();
}

}  // namespace Engine
