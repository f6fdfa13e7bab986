#pragma once

#include <filesystem>
#include <stdexcept>

namespace Engine {

/// The data folder cannot be used without putting the player's progress at risk. The text is for the player.
class StorageUnavailable : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Keeps every other game out of a folder. It locks the folder itself, so it writes nothing, works where
/// nothing can be written, and goes with the process however that ends.
class FolderLock {
public:
    /// Creates the folder if need be. Throws StorageUnavailable.
    explicit FolderLock(const std::filesystem::path& folder);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

private:
    int descriptor;
};

}  // namespace Engine
