#pragma once

#include <vector>

#include "Engine/Core/Fields.h"
#include "Engine/Resources/DataNode.h"
#include "Engine/Resources/FieldPath.h"

namespace Engine {

/// Reports the required references that are still empty when everything has been read, so that scripts can
/// follow them without testing.
class ReferenceCheck final : public Fields {
public:
    /// `record` is the data from which the fields to be described were last read; it gives the lines.
    ReferenceCheck(const DataFile& file, const DataNode& record);

    void List(std::size_t size, FunctionRef<bool(std::size_t)> resize,
              FunctionRef<void(std::size_t)> describeElement) override;
    bool Nullable(bool isSet) override;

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
