/*
 * Appends JSON to one growing string while a description calls back into it. Record and List place
 * the brackets around what their callbacks write, and Enter puts a comma and key before a field's
 * value. The resize and parse callbacks stay unused, because writing changes nothing in the
 * described data.
 */
#include "Engine/Resources/JsonWriter.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include <nlohmann/json.hpp>

namespace Engine {

void JsonWriter::Value(bool& value) {
    text += value ? "true" : "false";
}

void JsonWriter::Value(std::int64_t& value) {
    AppendNumber(value);
}

void JsonWriter::Value(float& value) {
    // JSON has no infinity and no NaN, and one such number must not make a whole save unreadable.
    constexpr float Largest = std::numeric_limits<float>::max();
    // NaN is tested first because clamp must not be given one; it becomes 0, an infinity the
    // largest float of its sign.
    AppendNumber(std::isnan(value) ? 0 : std::clamp(value, -Largest, Largest));
}

void JsonWriter::Value(std::string& value) {
    AppendText(value);
}

void JsonWriter::Choice(int& value, std::span<const EnumMember>) {
    AppendNumber(value);
}

void JsonWriter::Symbol(FunctionRef<std::string()> spell, FunctionRef<void(const std::string&)>) {
    AppendText(spell());
}

void JsonWriter::List(std::size_t size, FunctionRef<bool(std::size_t)>,
                      FunctionRef<void(std::size_t)> describeElement) {
    text += '[';
    for (std::size_t index = 0; index < size; ++index) {
        if (index > 0) text += ',';
        describeElement(index);
    }
    text += ']';
}

void JsonWriter::Record(FunctionRef<void()> describeFields) {
    text += '{';
    describeFields();
    text += '}';
}

bool JsonWriter::Nullable(bool isSet) {
    if (!isSet) text += "null";
    return isSet;
}

void JsonWriter::SceneReference(Tracked*&, const SceneTarget&) {
    text += "null";
}

bool JsonWriter::Enter(const Field& field) {
    // A brace stands last only when Record has just opened, since a string value ends in its
    // quote; the first field therefore gets no comma.
    text += text.back() == '{' ? "\"" : ",\"";
    text += field.name;
    text += "\":";
    return true;
}

template <class T>
void JsonWriter::AppendNumber(T number) {
    // Room for the longest case: the lowest 64-bit integer takes 20 characters, so the error code
    // need not be looked at.
    char digits[32];
    text.append(digits, std::to_chars(std::begin(digits), std::end(digits), number).ptr);
}

void JsonWriter::AppendText(std::string_view value) {
    // With replace, bytes that are not valid UTF-8 become replacement characters; the default
    // handler would throw.
    text += nlohmann::json(value).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace Engine
