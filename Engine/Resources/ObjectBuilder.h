#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Resources/DataNode.h"
#include "Engine/Scene/SceneObject.h"

namespace Engine {

/// Builds the object that a template or scene file describes, outside every scene. docs/content.md gives
/// the format. A mistake is logged and the rest is built.
class ObjectBuilder {
public:
    /// Null when the file is missing or cannot be parsed.
    static std::unique_ptr<SceneObject> Build(std::string_view path);

private:
    /// One file's values for one component.
    struct Settings {
        Component* component;
        const DataFile* file;
        const DataNode* node;
    };

    /// A file being applied. Its settings wait until all its objects exist, so that they can refer to any.
    struct OpenFile {
        const DataFile* file;
        std::vector<Settings> settings = {};
    };

    void ApplyFile(const DataFile& file, SceneObject& root);
    void ApplyObject(const DataNode& node, SceneObject& object);
    void ApplyEntry(const DataNode& entry, SceneObject& object);
    void ApplyUse(const DataNode& entry, SceneObject& object);
    void ApplyChildren(const DataNode& entry, SceneObject& object);
    void ApplyOverrides(const DataNode& entry, SceneObject& object);
    void ApplyComponent(const DataNode& entry, SceneObject& object);
    void ReadSettings(const Settings& settings, SceneObject& fileRoot);

    template <class T>
    T Read(const DataNode& entry, T value) const;
    bool ExpectRecord(const DataNode& node) const;
    void Report(const DataNode& node, std::string_view problem) const;

    std::vector<OpenFile> openFiles;
    std::vector<Settings> lastSettings;  // One for each component.
};

}  // namespace Engine
