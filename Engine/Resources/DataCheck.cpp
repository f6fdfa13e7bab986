/*
 * Visits the fields of a record after reading and compares them with the data they came from.
 * Levels and path grow and shrink together, so a report has both the line and the name of the
 * field.
 */
#include "Engine/Resources/DataCheck.h"

namespace Engine {

DataCheck::DataCheck(const DataFile& file, const DataNode& record)
    : file(file), levels{{&record, record.line, Need::Required}} {
    path.Push(record.key);
}

void DataCheck::List(std::size_t size, FunctionRef<bool(std::size_t)>,
                     FunctionRef<void(std::size_t)> describeElement) {
    // A copy, because Descend appends to levels and may move its elements.
    const Level list = levels.back();
    for (std::size_t index = 0; index < size; ++index) {
        // Elements inherit the need of their list, and those beyond the data's items have no node.
        Descend(list.node && index < list.node->items.size() ? &list.node->items[index] : nullptr, list.need);
        path.Push(index);
        describeElement(index);
        Leave();
    }
}

bool DataCheck::Nullable(bool isSet) {
    const Level& level = levels.back();
    // One that is given and still empty is broken, which the reader has said already.
    const bool isGiven = level.node && level.node->kind != DataNode::Kind::Nothing;
    if (!isSet && !isGiven && level.need == Need::Required) {
        file.Report(level.line, path.Spell(), "this reference is required");
    }
    return isSet;
}

void DataCheck::Require(bool holds, std::string_view field, std::string_view rule) {
    if (holds) return;
    // Entering the field just for the report gives it that field's line and name.
    Enter({.name = field});
    file.Report(levels.back().line, path.Spell(), rule);
    Leave();
}

// Unlike the reader, this goes into fields that the data leaves out, since a required reference
// may be missing there.
bool DataCheck::Enter(const Field& field) {
    const DataNode* const record = levels.back().node;
    Descend(record ? record->Find(field.name) : nullptr, field.need);
    path.Push(field.name);
    return true;
}

void DataCheck::Leave() {
    levels.pop_back();
    path.Pop();
}

void DataCheck::Descend(const DataNode* node, Need need) {
    // Without a node, the line of the nearest level above is used.
    levels.push_back({node, node ? node->line : levels.back().line, need});
}

}  // namespace Engine
