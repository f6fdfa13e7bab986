#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Core/Ref.h"

namespace Engine {

struct DataFile;
class Scene;

/// The designer's files, found by path: "Screens/PausePopupUI" is Screens/PausePopupUI.yaml in a mounted
/// folder. Asset and Template load what is in them.
namespace Resources {

/// Adds a folder to search. Its files hide those of the same path in folders mounted earlier.
void Mount(const std::filesystem::path& folder);

/// These two take any file, by its path with the extension. Reading logs an error when it fails.
bool HasFile(std::string_view fileName);
std::optional<std::string> ReadFile(std::string_view fileName);

/// The files of all mounted folders, sorted and each once.
std::vector<std::filesystem::path> ListFiles();

bool Exists(std::string_view path);

/// Parses a file on first use and keeps it. Null when it is missing or, which is logged once, unreadable.
const DataFile* Parse(std::string_view path);

/// The last name in a path.
std::string_view NameIn(std::string_view path);

/// Loads a scene beside those already loaded. Logs an error and returns none when that is not possible.
Ref<Scene> LoadScene(std::string_view path);

}  // namespace Resources

}  // namespace Engine
