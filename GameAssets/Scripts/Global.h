/*
 * Declares static accessors that let code reach the game's services, managers and designer data
 * without including their headers. The declarations need no complete types, because a reference or
 * a Ref in a return type is only used in full where the function is called or defined. The form of
 * the result tells a caller what to expect: a reference is there without a test, a Ref can be
 * empty, and a Ref to const is for reading only.
 */
#pragma once

#include "Engine/Core/Ref.h"
#include "GameAssets/Scripts/Declarations.h"

namespace Kelvarn {

/// The way to every service of the game. A caller includes the header of the one that it uses.
class Global {
public:
    // The services of the start scene, which are none before that has loaded, and the save.
    static Engine::Ref<Kelvarn::GameController> GameController();
    // Kelvarn:: is required in these declarations: once a member takes the name of a type, the
    // bare name no longer means the type inside the class.
    static Engine::Ref<Kelvarn::UIController> UIController();
    static Engine::Ref<Kelvarn::AudioManager> AudioManager();
    // A reference among Refs, so the save can be asked for without waiting for a scene object.
    static Kelvarn::SavesManager& SavesManager();
    static Engine::Ref<Kelvarn::CoroutinesHolder> CoroutinesHolder();

    // Managers.
    static Kelvarn::AnalyticsDataCollector& AnalyticsDataCollector();
    // From here to the end of the group the results are references to shared objects; bind them
    // with & so that no copy is attempted.
    static Kelvarn::TutorialsManager& TutorialsManager();
    static Kelvarn::InventoryManager& InventoryManager();
    static Kelvarn::TurretsManager& TurretsManager();
    static Kelvarn::TalentsManager& TalentsManager();
    static Kelvarn::ChipsManager& ChipsManager();
    static Kelvarn::StagesChestsManager& StagesChestsManager();
    static Kelvarn::LevelsManager& LevelsManager();
    static Kelvarn::AdsManager& AdsManager();
    static Kelvarn::AutoPatrolManager& AutoPatrolManager();
    static Kelvarn::StoreChestsManager& StoreChestsManager();
    static Kelvarn::DailyQuestsManager& DailyQuestsManager();
    static Kelvarn::EnergyManager& EnergyManager();
    static Kelvarn::SpecialPackManager& SpecialPackManager();

    // Designer data.
    static Engine::Ref<const Kelvarn::GeneralParameters> GeneralParameters();
    // A new asset needs its type declared before this class, an accessor here and a matching
    // definition in Global.cpp.
    static Engine::Ref<const Kelvarn::TutorialsParameters> TutorialsParameters();
    static Engine::Ref<const Kelvarn::HeroParameters> HeroParameters();
    static Engine::Ref<const Kelvarn::CardsParameters> CardsParameters();
    static Engine::Ref<const Kelvarn::InventoryParameters> InventoryParameters();
    static Engine::Ref<const Kelvarn::TurretsParameters> TurretsParameters();
    static Engine::Ref<const Kelvarn::ProfileParameters> ProfileParameters();
    static Engine::Ref<const Kelvarn::LevelsParameters> LevelsParameters();
    static Engine::Ref<const Kelvarn::TalentsParameters> TalentsParameters();
    static Engine::Ref<const Kelvarn::ChipsParamenters> ChipsParamenters();
    static Engine::Ref<const Kelvarn::StagesChestsParameters> StagesChestsParameters();
    static Engine::Ref<const Kelvarn::AdsParameters> AdsParameters();
    static Engine::Ref<const Kelvarn::AutoPatrolParameters> AutoPatrolParameters();
    static Engine::Ref<const Kelvarn::DebugParameters> DebugParameters();
    static Engine::Ref<const Kelvarn::StoreChestsParameters> StoreChestsParameters();
    static Engine::Ref<const Kelvarn::DailyQuestsParameters> DailyQuestsParameters();
    static Engine::Ref<const Kelvarn::EnergyParameters> EnergyParameters();
    static Engine::Ref<const Kelvarn::SpecialPackParameters> SpecialPackParameters();
    static Engine::Ref<const Kelvarn::InventoryBank> InventoryBank();
    static Engine::Ref<const Kelvarn::TurretsBank> TurretsBank();
    static Engine::Ref<const Kelvarn::ChipsBank> ChipsBank();
    static Engine::Ref<const Kelvarn::IAPBank> IAPBank();

    /// The hero of the stage being played, or the last one.
    static Engine::Ref<Kelvarn::HeroController> Hero();
};

}  // namespace Kelvarn
