/*
 * Finds files in the mounted folders and keeps the parsed YAML for as long as the program runs.
 * Paths without an extension go through FileNameOf and then Locate, which takes the first folder
 * that has the file. LoadScene has ObjectBuilder build the objects, which comes back here for each
 * file through Parse, and then opens them as a scene.
 */
#include "Engine/Resources/Resources.h"

#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <vector>

#include "Engine/Core/Immortal.h"
#include "Engine/Core/Log.h"
#include "Engine/Resources/DataNode.h"
#include "Engine/Resources/ObjectBuilder.h"
#include "Engine/Scene/Scene.h"

namespace Engine::Resources {

namespace {

struct Library {
    std::vector<std::filesystem::path> folders;  // In the order of searching.
    // An empty optional marks a file that was read or parsed without success, so it is not tried
    // again. Pointers to the values stay valid as the map grows.
    std::map<std::string, std::optional<DataFile>, std::less<>> parsedFiles;
};

std::string FileNameOf(std::string_view path) {
    return std::string(path) + ".yaml";
}

/// Where a file is, by its path with the extension.
std::optional<std::filesystem::path> Locate(std::string_view fileName) {
    for (const std::filesystem::path& folder : Immortal<Library>().folders) {
        // The overload with an error code does not throw, so a folder that cannot be looked into
        // counts as not having the file.
        std::error_code ignored;
        if (is_regular_file(folder / fileName, ignored)) return folder / fileName;
    }
    return std::nullopt;
}

}  // namespace

void Mount(const std::filesystem::path& folder) {
    auto& folders = Immortal<Library>().folders;
    // At the front, because Locate stops at its first hit and later mounts must win.
    folders.insert(folders.begin(), folder);
}

bool HasFile(std::string_view fileName) {
    return Locate(fileName).has_value();
}

std::optional<std::string> ReadFile(std::string_view fileName) {
    // A file that is not found becomes an empty path, which fails to open and so takes the same
    // error branch.
    const std::ifstream stream(Locate(fileName).value_or(""), std::ios::binary);
    if (!stream) {
        Log::Error("{0}: the file cannot be read", fileName);
        return std::nullopt;
    }
    std::ostringstream bytes;
    bytes << stream.rdbuf();
    return std::move(bytes).str();
}

std::vector<std::filesystem::path> ListFiles() {
    std::set<std::filesystem::path> files;
    for (const std::filesystem::path& folder : Immortal<Library>().folders) {
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
            // Relative paths make files that hide each other equal, and the set keeps one of them,
            // in order.
            if (entry.is_regular_file()) files.insert(entry.path().lexically_relative(folder));
        }
    }
    return {files.begin(), files.end()};
}

bool Exists(std::string_view path) {
    return Immortal<Library>().parsedFiles.contains(path) || HasFile(FileNameOf(path));
}

const DataFile* Parse(std::string_view path) {
    auto& parsedFiles = Immortal<Library>().parsedFiles;
    auto entry = parsedFiles.find(path);
    if (entry == parsedFiles.end()) {
        const std::string fileName = FileNameOf(path);
        // A missing file is not remembered, so one that appears or is mounted later is still
        // found.
        if (!HasFile(fileName)) return nullptr;
        const std::optional<std::string> text = ReadFile(fileName);
        entry = parsedFiles.emplace(path, text ? DataFile::Parse(fileName, *text) : std::nullopt).first;
    }
    return entry->second ? &*entry->second : nullptr;
}

std::string_view NameIn(std::string_view path) {
    // "Screens/PausePopupUI" gives "PausePopupUI". Without a slash or dot, npos + 1 wraps to 0 and
    // the whole path is returned.
    return path.substr(path.find_last_of("/.") + 1);
}

Ref<Scene> LoadScene(std::string_view path) {
    std::unique_ptr<SceneObject> content = ObjectBuilder::Build(path);
    if (content) return Scene::Open(std::move(content));

    // Build is silent about a missing file, so that is logged here; a file that exists has had its
    // failure logged already.
    if (!Exists(path)) Log::Error("There is no scene \"{0}\"", path);
    return nullptr;
}

}  // namespace Engine::Resources
