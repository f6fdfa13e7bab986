#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "Engine/Core/Event.h"
#include "Engine/Storage/FolderLock.h"

/// Texts and whole numbers by key that outlast the process. Reading always gives the value last set, whether
/// or not it has reached the disk.
namespace Engine::Preferences {

/// Takes the data folder for this process and reads what is stored in it. Throws StorageUnavailable.
/// Without a folder the values are only held in memory.
void Open(const std::filesystem::path& dataFolder);

/// Syncs, lets go of the folder and forgets the values.
void Close();

/// Where other files of the player belong too. Empty while none is open.
const std::filesystem::path& DataFolder();

bool Has(std::string_view key);

/// Empty or 0 when the key holds no value of that type.
std::string GetString(std::string_view key);
int GetInt(std::string_view key);

void SetString(std::string_view key, std::string value);
void SetInt(std::string_view key, int value);

/// Stores everything that has been set: at once, or within a Batch at its end. A write that is refused is
/// logged, leaves the stored data as it was, and is tried again by the next flush.
void Flush();

/// Raised at each refused write, with the reason in words for the player.
extern constinit Event<std::string_view> StoringRefused;

/// Flushes and waits until the disk has it. For losing focus; too slow for every frame.
void Sync();

/// Makes one transaction of all flushes during its life, so that a price is never stored without its goods.
class Batch {
public:
    Batch();
    ~Batch();
    Batch(const Batch&) = delete;
    Batch& operator=(const Batch&) = delete;
};

}  // namespace Engine::Preferences
