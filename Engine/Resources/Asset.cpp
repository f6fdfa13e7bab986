/*
 * Keeps a table of loaded records by path and fills it on demand. Load answers from the table, or
 * else finds the data, lists a new object, has a DataReader set its fields and a DataCheck look
 * for what is still missing.
 */
#include "Engine/Resources/Asset.h"

#include <map>

#include "Engine/Core/Format.h"
#include "Engine/Core/Immortal.h"
#include "Engine/Resources/DataCheck.h"
#include "Engine/Resources/DataReader.h"
#include "Engine/Resources/Resources.h"

namespace Engine {

namespace {

auto& LoadedAssets() {
    return Immortal<std::map<std::string, std::unique_ptr<Asset>, std::less<>>>();
}

}  // namespace

std::string_view Asset::Name() const {
    return Resources::NameIn(path);
}

bool Asset::IsLoaded(std::string_view path) {
    return LoadedAssets().contains(path);
}

std::string Asset::ExplainFailure(std::string_view path, std::string_view typeName) {
    // A path that is in the table can fail only by its type, which the first load settled.
    return Format(IsLoaded(path) ? "\"{0}\" is no {1}" : "there is no {1} \"{0}\"", path, typeName);
}

Ref<const Asset> Asset::Load(std::string_view path, std::unique_ptr<Asset> (*create)()) {
    if (const auto loaded = LoadedAssets().find(path); loaded != LoadedAssets().end()) return *loaded->second;

    // The first dot ends the file's path, so folder and file names cannot contain one.
    const std::size_t dot = path.find('.');
    const DataFile* const file = Resources::Parse(path.substr(0, dot));
    if (!file) return nullptr;
    const DataNode* const record = dot == path.npos ? &file->root : file->root.Find(path.substr(dot + 1));
    // Nothing has been listed yet, so a later call for this path searches again.
    if (!record) return nullptr;

    // Listed before it is read, so that a reference back to it finds it.
    Asset& asset = *LoadedAssets().emplace(path, create()).first->second;
    asset.path = path;
    DataReader reader(*file, *record);
    DescribeValue(reader, asset);
    DataCheck check(*file, *record);
    asset.Describe(check);
    return asset;
}

}  // namespace Engine
