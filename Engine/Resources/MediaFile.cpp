/*
 * Keeps one MediaFile for each path in a list that owns it, and puts off reading the bytes until
 * IsUsable is first called. Load only creates the entry and gives it its path, which IsUsable
 * later needs to find it again.
 */
#include "Engine/Resources/MediaFile.h"

#include <map>

#include "Engine/Core/Immortal.h"
#include "Engine/Core/Log.h"
#include "Engine/Resources/Resources.h"

namespace Engine {

namespace {

auto& LoadedFiles() {
    return Immortal<std::map<std::string, std::unique_ptr<MediaFile>, std::less<>>>();
}

std::string_view FileNameIn(std::string_view path) {
    return path.substr(0, path.find('@'));
}

}  // namespace

void MediaFile::DecodeAll() {
    for (const auto& [path, file] : LoadedFiles()) file->IsUsable();
}

bool MediaFile::IsUsable() const {
    if (state != State::Undecoded) return state == State::Usable;

    // Its users hold it const; the list that owns it does not.
    MediaFile& self = *LoadedFiles().at(path);
    // Broken until proven otherwise, so both early returns leave a final state and the file is
    // neither read nor logged again.
    self.state = State::Broken;
    std::optional<std::string> bytes = Resources::ReadFile(FileNameIn(path));
    if (!bytes) return false;

    if (const std::string problem = self.Decode(*std::move(bytes)); !problem.empty()) {
        Log::Error("{0}: {1}", path, problem);
        return false;
    }
    self.state = State::Usable;
    return true;
}

std::string_view MediaFile::Variant() const {
    // "a.png@2" gives "2"; without an @ the minimum stops at the end of the path and the result is
    // empty.
    return std::string_view(path).substr(std::min(FileNameIn(path).size() + 1, path.size()));
}

Ref<const MediaFile> MediaFile::Load(std::string_view path, std::unique_ptr<MediaFile> (*create)()) {
    // The key includes the variant, so "a.png@1" and "a.png@2" are two resources that each read
    // a.png.
    if (const auto loaded = LoadedFiles().find(path); loaded != LoadedFiles().end()) return *loaded->second;
    if (!Resources::HasFile(FileNameIn(path))) return nullptr;

    MediaFile& file = *LoadedFiles().emplace(path, create()).first->second;
    file.path = path;
    return file;
}

}  // namespace Engine
