/*
 * Answers a description of fields with the values of a parsed file. The top of levels is the node
 * being read, and path holds the matching names for messages; both must be pushed and popped
 * together. Most checks go through Expect, which logs the mistake and lets the caller return with
 * the field untouched.
 */
#include "Engine/Resources/DataReader.h"

#include <algorithm>

#include "Engine/Core/Format.h"
#include "Engine/Resources/ObjectLookup.h"

namespace Engine {

DataReader::DataReader(const DataFile& file, const DataNode& start, Surroundings surroundings)
    : file(file), surroundings(surroundings), levels{{&start}} {
    // The root of a file has an empty key, which adds nothing to the spelled path.
    path.Push(start.key);
}

void DataReader::Value(bool& value) {
    const std::string& text = Current().text;
    // Lists and maps have empty text, so they are refused here too.
    if (Expect(text == "true" || text == "false", "true or false")) value = text == "true";
}

void DataReader::Value(std::int64_t& value) {
    const std::optional<std::int64_t> number = ParseNumber<std::int64_t>(Current().text);
    if (Expect(number.has_value(), "a whole number")) value = *number;
}

void DataReader::Value(float& value) {
    const std::optional<float> number = ParseNumber<float>(Current().text);
    if (Expect(number.has_value(), "a number")) value = *number;
}

void DataReader::Value(std::string& value) {
    if (Expect(Current().kind == DataNode::Kind::Scalar, "a text")) value = Current().text;
}

void DataReader::Choice(int& value, std::span<const EnumMember> members) {
    const auto member = std::ranges::find(members, Current().text, &EnumMember::name);
    if (member != members.end()) {
        value = member->value;
        return;
    }
    // The names are joined just for the message, as in "one of Slow, Fast".
    std::string names;
    for (const EnumMember& each : members) names.append(names.empty() ? "" : ", ").append(each.name);
    Expect(false, "one of " + names);
}

void DataReader::Symbol(FunctionRef<std::string()>, FunctionRef<void(const std::string&)> parse) {
    if (Expect(Current().kind == DataNode::Kind::Scalar, "a text")) parse(Current().text);
}

void DataReader::List(std::size_t, FunctionRef<bool(std::size_t)> resize,
                      FunctionRef<void(std::size_t)> describeElement) {
    // This refers to the node in the file, not to its level, so it stays valid while levels grows.
    const DataNode& list = Current();
    // The size is set before any element is described, and resize may refuse it, in which case no
    // element is read.
    if (!Expect(list.kind == DataNode::Kind::List, "a list") || !resize(list.items.size())) return;
    for (std::size_t index = 0; index < list.items.size(); ++index) {
        levels.push_back({&list.items[index]});
        path.Push(index);
        describeElement(index);
        Leave();
    }
}

void DataReader::Record(FunctionRef<void()> describeFields) {
    const DataNode& record = Current();
    if (!Expect(record.IsRecord(), "a record")) return;

    // One flag for each entry, set by Enter. Entries still unset after the description are unknown
    // to the record: with "speed" and "sped" in the data and a field speed, "sped" is reported at
    // its own line.
    levels.back().wasEntryRead.assign(record.items.size(), false);
    describeFields();
    for (std::size_t index = 0; index < record.items.size(); ++index) {
        if (levels.back().wasEntryRead[index]) continue;
        path.Push(record.items[index].key);
        file.Report(record.items[index].line, path.Spell(), "there is no such field");
        path.Pop();
    }
}

bool DataReader::IsShorthand() {
    return Current().kind == DataNode::Kind::Scalar;
}

bool DataReader::Nullable(bool) {
    // Goes by the data alone, whatever the field holds now: an entry without a value means none.
    return Current().kind != DataNode::Kind::Nothing;
}

void DataReader::SceneReference(Tracked*& target, const SceneTarget& type) {
    // The default Surroundings have no holder, as when an Asset is loaded, so there is nowhere to
    // look a name up.
    if (!surroundings.holder) return Reject("only templates and scenes can refer to objects");
    if (!Expect(Current().kind == DataNode::Kind::Scalar, "the name of an object")) return;

    const ObjectLookup found =
        ObjectLookup::Around(*surroundings.holder, *surroundings.fileRoot, Current().text);
    if (!found.object) return Reject(found.problem);
    // An object that lacks the wanted type leaves the target null, whereas the failures above
    // leave it as it was.
    target = type.pickFrom(*found.object);
    if (!target) Reject(Format("{0} has no {1}", Current().Summary(), type.typeName));
}

void DataReader::Reject(std::string_view problem) {
    file.Report(Current().line, path.Spell(), problem);
}

std::string DataReader::Where() const {
    return file.Where(Current().line, path.Spell());
}

bool DataReader::Enter(const Field& field) {
    // Find gives null on anything but a map, so fields of other nodes count as left out.
    const DataNode* const entry = Current().Find(field.name);
    if (!entry) return false;

    // The entry lies within items, so the distance from the start is its index: 2 for the third.
    // This must precede the push, after which levels.back() is the entry's own level.
    levels.back().wasEntryRead[entry - Current().items.data()] = true;
    levels.push_back({entry});
    path.Push(field.name);
    return true;
}

void DataReader::Leave() {
    levels.pop_back();
    path.Pop();
}

bool DataReader::Expect(bool condition, std::string_view what) {
    // The message reads, for example: expected a number, found "fast".
    if (!condition) Reject(Format("expected {0}, found {1}", what, Current().Summary()));
    return condition;
}

}  // namespace Engine
