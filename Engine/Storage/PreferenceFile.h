#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <variant>

#include "Engine/Storage/Database.h"
#include "Engine/Storage/FolderLock.h"

namespace Engine {

/// The preferences on disk: one SQLite file in the data folder, which this process has to itself.
class PreferenceFile {
public:
    using Values = std::map<std::string, std::variant<std::string, int>, std::less<>>;
    using Keys = std::set<std::string, std::less<>>;

    static constexpr const char* FileName = "preferences.db";

    /// Throws StorageUnavailable.
    explicit PreferenceFile(const std::filesystem::path& folder);

    /// Everything stored. A damaged file is reported and moved aside, and counts as empty. Throws
    /// StorageUnavailable for a file that cannot be read now but may be whole: going on would replace it.
    Values Load();

    /// Stores the values of those keys, all or none. When that is refused, it logs an error and returns the
    /// reason, in words for the player.
    std::optional<std::string> Store(const Values& values, const Keys& keys);

    /// Makes what has been stored survive a power loss too.
    void Sync();

private:
    struct Writer {
        Database database;
        Database::Statement storeValue;
    };

    bool MoveDamagedFileAside();
    void Connect();

    FolderLock lock;
    std::filesystem::path file;
    std::optional<Writer> writer;
    bool isDamagedFileInTheWay = false;
};

}  // namespace Engine
