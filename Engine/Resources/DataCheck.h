#pragma once

#include <vector>

#include "Engine/Core/Fields.h"
#include "Engine/Resources/DataNode.h"
#include "Engine/Resources/FieldPath.h"

namespace Engine {

/// Reports, when everything has been read, the required references that are still empty and the rules that do
/// not hold, so that scripts can rely on both.
class DataCheck final : public Fields {
public:
    /// `record` is the data from which the fields to be described were last read; it gives the lines.
    DataCheck(const DataFile& file, const DataNode& record);

    void List(std::size_t size, FunctionRef<bool(std::size_t)> resize,
              FunctionRef<void(std::size_t)> describeElement) override;
    bool Nullable(bool isSet) override;
    void Require(bool holds, std::string_view field, std::string_view rule) override;
    bool IsChecking() const override { return true; }

private:
    struct Level {
        const DataNode* node;  // Null where the data says nothing.
        int line;
        Need need;
    };

    bool Enter(const Field& field) override;
    void Leave() override;
    void Descend(const DataNode* node, Need need);

    const DataFile& file;
    std::vector<Level> levels;
    FieldPath path;
};

}  // namespace Engine
