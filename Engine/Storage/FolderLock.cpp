/*
 * Holds an exclusive flock on the folder's own descriptor from construction until the destructor
 * closes it.
 */
#include "Engine/Storage/FolderLock.h"

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "Engine/Core/Format.h"

namespace Engine {

FolderLock::FolderLock(const std::filesystem::path& folder) {
    std::error_code creation;
    create_directories(folder, creation);
    descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) {
        // A failed creation is the likelier cause, so its message goes before that of open.
        throw StorageUnavailable(Format("The data folder {0} cannot be opened: {1}.", folder.string(),
                                        creation ? creation.message() : std::strerror(errno)));
    }
    if (flock(descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        // The destructor does not run when the constructor throws, so the descriptor is closed
        // here.
        close(descriptor);
        throw StorageUnavailable(
            Format("The game is already running with the data in {0}. Close it first.", folder.string()));
    }
}

FolderLock::~FolderLock() {
    close(descriptor);
}

}  // namespace Engine
