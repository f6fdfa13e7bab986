/*
 * Forwards each accessor to the Instance() of the type it is named after, except Hero(), which
 * asks HeroController::Current(). Nothing is cached here, so a caller gets whatever the type
 * reports at the moment of the call. Three kinds of result come back: a plain reference for the
 * managers and the save, a Ref for the scene services, and a Ref to const for parameters and
 * banks, which callers can therefore only read through. HeroController pulls its starting numbers
 * through here while it is being created, so the parameters, talents, chips and save have to be
 * usable by then.
 */
#include "GameAssets/Scripts/Global.h"

#include "GameAssets/Scripts/Ads/AdsManager.h"
#include "GameAssets/Scripts/Ads/AdsParameters.h"
#include "GameAssets/Scripts/Audio/AudioManager.h"
#include "GameAssets/Scripts/AutoPatrol/AutoPatrolManager.h"
#include "GameAssets/Scripts/AutoPatrol/AutoPatrolParameters.h"
#include "GameAssets/Scripts/Cards/CardsParameters.h"
#include "GameAssets/Scripts/ChipSystem/ChipsBank.h"
#include "GameAssets/Scripts/ChipSystem/ChipsManager.h"
#include "GameAssets/Scripts/ChipSystem/ChipsParamenters.h"
#include "GameAssets/Scripts/CoroutinesHolder.h"
#include "GameAssets/Scripts/DailyQuests/DailyQuestsManager.h"
#include "GameAssets/Scripts/DailyQuests/DailyQuestsParameters.h"
#include "GameAssets/Scripts/Debug/DebugParameters.h"
#include "GameAssets/Scripts/Energy/EnergyManager.h"
#include "GameAssets/Scripts/Energy/EnergyParameters.h"
#include "GameAssets/Scripts/GameController.h"
#include "GameAssets/Scripts/GeneralParameters.h"
#include "GameAssets/Scripts/Heroes/HeroController.h"
#include "GameAssets/Scripts/Inventory/InventoryBank.h"
#include "GameAssets/Scripts/Inventory/InventoryManager.h"
#include "GameAssets/Scripts/Inventory/InventoryParameters.h"
#include "GameAssets/Scripts/Levels/LevelsManager.h"
#include "GameAssets/Scripts/Levels/LevelsParameters.h"
#include "GameAssets/Scripts/Profile/ProfileParameters.h"
#include "GameAssets/Scripts/Saves/SavesManager.h"
#include "GameAssets/Scripts/Services/Analytics/AnalyticsDataCollector.h"
#include "GameAssets/Scripts/Services/IAP/IAPBank.h"
#include "GameAssets/Scripts/SpecialPack/SpecialPackManager.h"
#include "GameAssets/Scripts/SpecialPack/SpecialPackParameters.h"
#include "GameAssets/Scripts/StagesChests/StagesChestsManager.h"
#include "GameAssets/Scripts/StagesChests/StagesChestsParameters.h"
#include "GameAssets/Scripts/StoreChests/StoreChestsManager.h"
#include "GameAssets/Scripts/StoreChests/StoreChestsParameters.h"
#include "GameAssets/Scripts/Talents/TalentsManager.h"
#include "GameAssets/Scripts/Talents/TalentsParameters.h"
#include "GameAssets/Scripts/Turrets/TurretsBank.h"
#include "GameAssets/Scripts/Turrets/TurretsManager.h"
#include "GameAssets/Scripts/Turrets/TurretsParameters.h"
#include "GameAssets/Scripts/Tutorials/TutorialsManager.h"
#include "GameAssets/Scripts/Tutorials/TutorialsParameters.h"
#include "GameAssets/Scripts/UI/UIController.h"

namespace Kelvarn {

// The return type stands before the Global:: scope begins, so the plain name there still means the
// class.
Ref<GameController> Global::GameController() {
    // Inside a member of Global the bare name finds the accessor itself, so the namespace has to
    // be written out. The same holds for the other accessors that share a name with their type.
    return Kelvarn::GameController::Instance();
}

Ref<UIController> Global::UIController() {
    return Kelvarn::UIController::Instance();
}

Ref<AudioManager> Global::AudioManager() {
    return Kelvarn::AudioManager::Instance();
}

// Returned by reference, so there is no empty result to test for, unlike the Ref accessors around
// it. HeroController::OnCreate reads the equipment totals through it.
SavesManager& Global::SavesManager() {
    return Kelvarn::SavesManager::Instance();
}

Ref<CoroutinesHolder> Global::CoroutinesHolder() {
    return Kelvarn::CoroutinesHolder::Instance();
}

AnalyticsDataCollector& Global::AnalyticsDataCollector() {
    return Kelvarn::AnalyticsDataCollector::Instance();
}

TutorialsManager& Global::TutorialsManager() {
    return Kelvarn::TutorialsManager::Instance();
}

InventoryManager& Global::InventoryManager() {
    return Kelvarn::InventoryManager::Instance();
}

TurretsManager& Global::TurretsManager() {
    return Kelvarn::TurretsManager::Instance();
}

// HeroController::OnCreate reads the talent totals once, so a talent raised later does not change
// a hero that already exists.
TalentsManager& Global::TalentsManager() {
    return Kelvarn::TalentsManager::Instance();
}

// Its HeroDamage total becomes one of the factors of the hero's starting damage.
ChipsManager& Global::ChipsManager() {
    return Kelvarn::ChipsManager::Instance();
}

StagesChestsManager& Global::StagesChestsManager() {
    return Kelvarn::StagesChestsManager::Instance();
}

LevelsManager& Global::LevelsManager() {
    return Kelvarn::LevelsManager::Instance();
}

AdsManager& Global::AdsManager() {
    return Kelvarn::AdsManager::Instance();
}

AutoPatrolManager& Global::AutoPatrolManager() {
    return Kelvarn::AutoPatrolManager::Instance();
}

StoreChestsManager& Global::StoreChestsManager() {
    return Kelvarn::StoreChestsManager::Instance();
}

DailyQuestsManager& Global::DailyQuestsManager() {
    return Kelvarn::DailyQuestsManager::Instance();
}

EnergyManager& Global::EnergyManager() {
    return Kelvarn::EnergyManager::Instance();
}

SpecialPackManager& Global::SpecialPackManager() {
    return Kelvarn::SpecialPackManager::Instance();
}

// The const in the Ref keeps shared designer data from being changed by a caller, since every user
// of an asset reads the same instance.
Ref<const GeneralParameters> Global::GeneralParameters() {
    return Kelvarn::GeneralParameters::Instance();
}

Ref<const TutorialsParameters> Global::TutorialsParameters() {
    return Kelvarn::TutorialsParameters::Instance();
}

// This type's header comes in through HeroController.h, so dropping that include would take away
// both HeroParameters and Hero().
Ref<const HeroParameters> Global::HeroParameters() {
    return Kelvarn::HeroParameters::Instance();
}

Ref<const CardsParameters> Global::CardsParameters() {
    return Kelvarn::CardsParameters::Instance();
}

Ref<const InventoryParameters> Global::InventoryParameters() {
    return Kelvarn::InventoryParameters::Instance();
}

Ref<const TurretsParameters> Global::TurretsParameters() {
    return Kelvarn::TurretsParameters::Instance();
}

Ref<const ProfileParameters> Global::ProfileParameters() {
    return Kelvarn::ProfileParameters::Instance();
}

Ref<const LevelsParameters> Global::LevelsParameters() {
    return Kelvarn::LevelsParameters::Instance();
}

Ref<const TalentsParameters> Global::TalentsParameters() {
    return Kelvarn::TalentsParameters::Instance();
}

// The spelling is that of the type and of its header, so a rename has to cover those, the
// declaration and the callers together.
Ref<const ChipsParamenters> Global::ChipsParamenters() {
    return Kelvarn::ChipsParamenters::Instance();
}

Ref<const StagesChestsParameters> Global::StagesChestsParameters() {
    return Kelvarn::StagesChestsParameters::Instance();
}

Ref<const AdsParameters> Global::AdsParameters() {
    return Kelvarn::AdsParameters::Instance();
}

Ref<const AutoPatrolParameters> Global::AutoPatrolParameters() {
    return Kelvarn::AutoPatrolParameters::Instance();
}

// HeroController::Fire asks for this on each shot, so a changed switch is noticed at the next
// shot.
Ref<const DebugParameters> Global::DebugParameters() {
    return Kelvarn::DebugParameters::Instance();
}

Ref<const StoreChestsParameters> Global::StoreChestsParameters() {
    return Kelvarn::StoreChestsParameters::Instance();
}

Ref<const DailyQuestsParameters> Global::DailyQuestsParameters() {
    return Kelvarn::DailyQuestsParameters::Instance();
}

Ref<const EnergyParameters> Global::EnergyParameters() {
    return Kelvarn::EnergyParameters::Instance();
}

Ref<const SpecialPackParameters> Global::SpecialPackParameters() {
    return Kelvarn::SpecialPackParameters::Instance();
}

// InventoryData::RecieveItem looks up a config here by id and dereferences the result at once, so
// it must be called with an id that the bank knows.
Ref<const InventoryBank> Global::InventoryBank() {
    return Kelvarn::InventoryBank::Instance();
}

Ref<const TurretsBank> Global::TurretsBank() {
    return Kelvarn::TurretsBank::Instance();
}

Ref<const ChipsBank> Global::ChipsBank() {
    return Kelvarn::ChipsBank::Instance();
}

Ref<const IAPBank> Global::IAPBank() {
    return Kelvarn::IAPBank::Instance();
}

// Follows the hero rather than a fixed instance: the result changes when another hero is created
// and is empty before the first one.
Ref<HeroController> Global::Hero() {
    // No namespace is needed here, because Global has no member called HeroController to hide the
    // class.
    return HeroController::Current();
}

}  // namespace Kelvarn
