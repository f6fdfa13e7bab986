#pragma once

#include <string>
#include <vector>

#include "Engine/Core/Fields.h"
#include "Engine/Resources/DataNode.h"
#include "Engine/Resources/FieldPath.h"

namespace Engine {

/// Sets fields from designer data. A field that the data leaves out keeps its value, so reading a second
/// file over a first overrides it; a list is replaced whole. Each mistake is logged with file, line and
/// field, and the reading goes on.
class DataReader final : public Fields {
public:
    /// Where the names of objects are looked up: from the holder of the field outward, as far as the object
    /// that the file describes.
    struct Surroundings {
        SceneObject* holder;
        SceneObject* fileRoot;
    };

    /// Stands at `start`, ready to describe one value, which errors call by the node's key.
    DataReader(const DataFile& file, const DataNode& start, Surroundings surroundings = {});

    void Value(bool& value) override;
    void Value(std::int64_t& value) override;
    void Value(float& value) override;
    void Value(std::string& value) override;
    void Choice(int& value, std::span<const EnumMember> members) override;
    void Symbol(FunctionRef<std::string()> spell, FunctionRef<void(const std::string&)> parse) override;
    void List(std::size_t size, FunctionRef<bool(std::size_t)> resize,
              FunctionRef<void(std::size_t)> describeElement) override;
    void Record(FunctionRef<void()> describeFields) override;
    bool IsShorthand() override;
    bool Nullable(bool isSet) override;
    void SceneReference(Tracked*& target, const SceneTarget& type) override;
    void Reject(std::string_view problem) override;
    std::string Where() const override;

private:
    struct Level {
        const DataNode* node;
        std::vector<bool> wasEntryRead = {};
    };

    bool Enter(const Field& field) override;
    void Leave() override;

    const DataNode& Current() const { return *levels.back().node; }

    /// Rejects the current value unless the condition holds.
    bool Expect(bool condition, std::string_view what);

    const DataFile& file;
    Surroundings surroundings;
    std::vector<Level> levels;
    FieldPath path;
};

}  // namespace Engine
