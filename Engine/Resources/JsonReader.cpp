/*
 * Reads JSON text into described fields without logging. ReadJson parses the text into a tree and
 * lets the caller's description run against a JsonReader, which walks the tree with a stack of
 * pointers and a matching path. A wrong value leaves its field alone and the reading goes on, but
 * the first problem is the one returned.
 */
#include "Engine/Resources/JsonReader.h"

#include <cmath>
#include <limits>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "Engine/Core/Format.h"
#include "Engine/Resources/FieldPath.h"

namespace Engine {

namespace {

// Not the ordered kind: that one copies nested values recursively, which endless nesting turns into a crash.
using Json = nlohmann::json;

class JsonReader final : public Fields {
public:
    // The levels point into the tree, so root must outlive the reader and stay unchanged.
    explicit JsonReader(const Json& root) : levels{&root} {}

    std::optional<std::string> firstProblem;

private:
    void Value(bool& value) override {
        if (Expect(Current().is_boolean(), "true or false")) value = Current().get<bool>();
    }

    void Value(std::int64_t& value) override {
        // The library stores whole numbers without a minus sign as unsigned 64-bit values.
        // 9223372036854775808 is one more than the field can hold and would turn negative, so it
        // is refused.
        const bool isTooLarge =
            Current().is_number_unsigned() && !std::in_range<std::int64_t>(Current().get<std::uint64_t>());
        // A number written with a fraction, even 1.0, is no integer to the library and is refused.
        if (Expect(Current().is_number_integer() && !isTooLarge, "a whole number")) Current().get_to(value);
    }

    void Value(float& value) override {
        // The type is tested first because get throws on a value that is no number. 1e39 is finite
        // as a double but infinite as a float, so it is refused.
        const bool fits = Current().is_number() && std::isfinite(Current().get<float>());
        if (Expect(fits, "a number")) Current().get_to(value);
    }

    void Value(std::string& value) override {
        // Null is accepted as an empty text here, though numbers and records refuse it.
        if (Current().is_null()) return value.clear();
        if (Expect(Current().is_string(), "a text")) Current().get_to(value);
    }

    /// A number outside the enumeration is kept, so that writing the record back loses nothing.
    void Choice(int& value, std::span<const EnumMember>) override { DescribeValue(*this, value); }

    void Symbol(FunctionRef<std::string()>, FunctionRef<void(const std::string&)> parse) override {
        if (Expect(Current().is_string(), "a text")) parse(Current().get<std::string>());
    }

    void List(std::size_t, FunctionRef<bool(std::size_t)> resize,
              FunctionRef<void(std::size_t)> describeElement) override {
        const Json& list = Current();
        // A refused size ends the reading of this list before any element is visited.
        if (!Expect(list.is_array(), "a list") || !resize(list.size())) return;
        for (std::size_t index = 0; index < list.size(); ++index) {
            levels.push_back(&list[index]);
            path.Push(index);
            describeElement(index);
            Leave();
        }
    }

    void Record(FunctionRef<void()> describeFields) override {
        if (Expect(Current().is_object(), "a record")) describeFields();
    }

    /// A stored record is never none: null is a wrong type like any other.
    bool Nullable(bool) override { return true; }

    void Reject(std::string_view problem) override {
        const std::string where = path.Spell();
        // Later problems are dropped. At the root the path is empty and the message stands alone,
        // as "expected a record"; deeper down it reads "waves[2].Amount: expected a number".
        if (!firstProblem) firstProblem = Format(where.empty() ? "{1}" : "{0}: {1}", where, problem);
    }

    bool Enter(const Field& field) override {
        // On a value that is no object, find gives the end as well, so the field counts as
        // missing.
        const auto entry = Current().find(field.name);
        if (entry == Current().end()) return false;
        levels.push_back(&*entry);
        path.Push(field.name);
        return true;
    }

    void Leave() override {
        // Each push of a level is paired with a push on path, so both are undone here.
        levels.pop_back();
        path.Pop();
    }

    const Json& Current() const { return *levels.back(); }

    bool Expect(bool condition, std::string_view what) {
        if (!condition) Reject(Format("expected {0}", what));
        return condition;
    }

    std::vector<const Json*> levels;
    FieldPath path;
};

}  // namespace

std::optional<std::string> ReadJson(std::string_view text, FunctionRef<void(Fields&)> describe) {
    // With exceptions off, bad syntax yields a discarded value, which has to be tested for before
    // anything is read.
    const Json root = Json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (root.is_discarded()) return "bad syntax";

    JsonReader reader(root);
    describe(reader);
    return reader.firstProblem;
}

}  // namespace Engine
