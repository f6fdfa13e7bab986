#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// One value of a parsed YAML file, with the line that it stands on.
struct DataNode {
    enum class Kind { Nothing, Scalar, List, Map };

    Kind kind = Kind::Nothing;
    int line = 1;
    std::string key;              // Of an entry of a map.
    std::string text;             // Of a scalar.
    std::vector<DataNode> items;  // Of a list or a map, in the file's order.

    /// The entry of a map with that key, or null.
    const DataNode* Find(std::string_view entryKey) const;

    /// Whether it can stand for a record: a map, or nothing at all for one that keeps its defaults.
    bool IsRecord() const { return kind == Kind::Map || kind == Kind::Nothing; }

    /// What it is, to follow "found" in an error message.
    std::string Summary() const;
};

/// A parsed file of designer data.
struct DataFile {
    std::string name;  // From the resource folder, with its extension.
    DataNode root;

    /// Reports bad syntax and returns none.
    static std::optional<DataFile> Parse(std::string name, const std::string& text);

    /// "Templates/Bullet.yaml:12: Bullet.speed"
    std::string Where(int line, std::string_view field) const;

    /// Logs an error in this file.
    void Report(int line, std::string_view field, std::string_view problem) const;
};

}  // namespace Engine
