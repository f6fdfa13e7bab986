#include "Tests/Support/ContentCheck.h"

#include <filesystem>
#include <set>

#include "Engine/Audio/SoundClip.h"
#include "Engine/Rendering/Model.h"
#include "Engine/Resources/ObjectBuilder.h"
#include "Engine/Resources/Resources.h"
#include "GameAssets/Scripts/Common/Basics.h"
#include "GameAssets/Scripts/Common/EnumsManager.h"
#include "GameAssets/Scripts/GeneralParameters.h"
#include "GameAssets/Scripts/Global.h"
#include "GameAssets/Scripts/Rewards/RewardContentsConfig.h"
#include "GameAssets/Scripts/Turrets/TurretsParameters.h"

namespace Tests {

namespace {

using namespace Kelvarn;

/// Whatever is in these folders is a template or a scene, unless it has been loaded as an asset.
/// So is the debug panel's template at the top, which the start-up loads by its name.
const std::set<std::string> ObjectFolders = {"Platform", "Scenes", "Screens", "Templates",
                                             "DebugMenuController.yaml"};

/// It is no asset: colours look their names up in the file itself.
constexpr std::string_view Palette = "Configs/Palette";

void LoadParametersAndBanks() {
    const auto expect = [](auto... loaded) {
        if (!(static_cast<bool>(loaded) && ...)) Log::Error("A file of Parameters or DataBanks is missing");
    };
    expect(Global::GeneralParameters(), Global::CardsParameters(), Global::InventoryParameters(),
           Global::TurretsParameters(), Global::ProfileParameters(), Global::LevelsParameters(),
           Global::TalentsParameters(), Global::ChipsParamenters(), Global::StagesChestsParameters(),
           Global::AdsParameters(), Global::AutoPatrolParameters(), Global::DebugParameters(),
           Global::StoreChestsParameters(), Global::DailyQuestsParameters(), Global::EnergyParameters(),
           Global::SpecialPackParameters(), Global::TutorialsParameters(), Global::InventoryBank(),
           Global::TurretsBank(), Global::ChipsBank());
}

void Load(const std::filesystem::path& file) {
    const std::string folder = file.begin()->string();
    const std::string path = std::filesystem::path(file).replace_extension().string();
    if (folder == "Sprites") {
        MediaFile::Load<Sprite>(file.string());
    } else if (folder == "Sounds") {
        MediaFile::Load<SoundClip>(path + ".wav");
    } else if (ObjectFolders.contains(folder) && !Asset::IsLoaded(path)) {
        ObjectBuilder::Build(path);
    }
}

/// Calls `visit` with the path of each asset in a file, and the line on which it begins.
void ForEachAsset(const std::filesystem::path& file, FunctionRef<void(const std::string&, int)> visit) {
    const std::string path = std::filesystem::path(file).replace_extension().string();
    if (file.extension() != ".yaml" || ObjectFolders.contains(file.begin()->string()) || path == Palette)
        return;
    if (Asset::IsLoaded(path)) return visit(path, 1);
    if (const DataFile* const parsed = Resources::Parse(path)) {
        for (const DataNode& entry : parsed->root.items) visit(path + '.' + entry.key, entry.line);
    }
}

/// Every reward that a list can show has a cell: one for each type, and each currency of its own.
void CheckRewardCells() {
    const RewardContentsConfig& cells = Global::GeneralParameters()->RewardsConfig();
    for (const ERewardType type : EnumsManager::GetAllEnumValues<ERewardType>()) {
        if (type == ERewardType::Currency) continue;
        if (!cells.GetRewardContentUI({.Type = type}))
            Log::Error("{0}: no reward cell shows a reward of type {1}", cells.Path(), type);
    }
    for (const ECurrencyType currency : EnumsManager::GetAllEnumValues<ECurrencyType>()) {
        if (!cells.GetRewardContentUI({.Type = ERewardType::Currency, .Currency = currency}))
            Log::Error("{0}: no reward cell shows the currency {1}", cells.Path(), currency);
    }
}

}  // namespace

void CheckContent() {
    const std::vector<std::filesystem::path> files = Resources::ListFiles();
    LoadParametersAndBanks();
    for (const auto& file : files) Load(file);
    TemplateLink::ResolveAll();
    MediaFile::DecodeAll();
    CheckRewardCells();

    for (const auto& file : files) {
        ForEachAsset(file, [&](const std::string& path, int line) {
            if (!Asset::IsLoaded(path)) {
                Log::Error("{0}:{1}: {2}: nothing refers to it", file.string(), line,
                           Resources::NameIn(path));
            } else if (const Ref<const Model> model = Asset::Load<Model>(path)) {
                model->GetMesh();
            }
        });
    }
}

}  // namespace Tests
