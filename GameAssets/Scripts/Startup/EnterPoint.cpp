/*
 * Starts the game in steps. StartGame brings up analytics and loads the start scene. EnterPoint
 * then sets up time, analytics data, saves and ads in OnCreate, asks for the loading screen on the
 * first frame, and initializes the gameplay managers once that screen reports that it is shown.
 * The order matters, because later steps read the clock and the saved data that earlier ones
 * prepare.
 */
#include "GameAssets/Scripts/Startup/EnterPoint.h"

#include "Engine/Host/Application.h"
#include "Engine/Input/Input.h"
#include "Engine/Resources/Resources.h"
#include "GameAssets/Scripts/Ads/AdsManager.h"
#include "GameAssets/Scripts/AutoPatrol/AutoPatrolManager.h"
#include "GameAssets/Scripts/Cards/CardsManager.h"
#include "GameAssets/Scripts/ChipSystem/ChipsManager.h"
#include "GameAssets/Scripts/DailyQuests/DailyQuestsManager.h"
#include "GameAssets/Scripts/Debug/DebugMenuController.h"
#include "GameAssets/Scripts/Debug/DebugParameters.h"
#include "GameAssets/Scripts/Energy/EnergyManager.h"
#include "GameAssets/Scripts/EventBus.h"
#include "GameAssets/Scripts/Global.h"
#include "GameAssets/Scripts/Inventory/InventoryManager.h"
#include "GameAssets/Scripts/Levels/LevelsManager.h"
#include "GameAssets/Scripts/Saves/SavesManager.h"
#include "GameAssets/Scripts/Services/Analytics/AnalyticsDataCollector.h"
#include "GameAssets/Scripts/SpecialPack/SpecialPackManager.h"
#include "GameAssets/Scripts/StagesChests/StagesChestsManager.h"
#include "GameAssets/Scripts/StoreChests/StoreChestsManager.h"
#include "GameAssets/Scripts/Talents/TalentsManager.h"
#include "GameAssets/Scripts/TimeManager.h"
#include "GameAssets/Scripts/Turrets/TurretsManager.h"
#include "GameAssets/Scripts/Tutorials/TutorialsManager.h"
#include "GameAssets/Scripts/UI/Screens/LoadingScreenUI.h"
#include "GameAssets/Scripts/UI/UIController.h"
#include "Platform/Console/DebugConsole.h"
#include "QuillotSDK/Modules/Analytics/Scripts/AnalyticsSdkActivator.h"
#include "QuillotSDK/Modules/Analytics/Scripts/SocialSdkAnalytics.h"

namespace Kelvarn::inline Startup {

namespace {

// Exists for the effect of its construction; nothing below refers to it.
const ComponentRegistration<EnterPoint> registration;

constexpr int TargetFrameRate = 120;

}  // namespace

void StartGame() {
    // Both analytics calls come before the scene load, so they are done before the scene's
    // components run.
    Quillot::Analytics::Helpers::AnalyticsSdkActivator::Activate();
    Quillot::Analytics::Helpers::AnalyticsInitializer::Init();
    Resources::LoadScene("Scenes/Start");
}

void EnterPoint::OnCreate() {
    // The console is started first, so that it is already there while the services below come up.
    if (Global::DebugParameters()->IsLoggerEnabled()) Platform::DebugConsole::Start();
    Application::SetTargetFrameRate(TargetFrameRate);
    Input::SetMultiTouchEnabled(false);

    TimeManager::Initialize();
    Global::AnalyticsDataCollector().Initialize();
    // Must come before the managers in OnLoadingScreenShown: StagesChestsManager and
    // SpecialPackManager take pointers to saved records when they initialize.
    Global::SavesManager().Initialize();
    Global::AdsManager().Initialize();
}

void EnterPoint::OnFirstFrame() {
    if (Global::DebugParameters()->IsCheatsEnabled()) {
        // A missing template is only logged, and the start goes on without the panel.
        if (const auto prefab = Template<DebugMenuController>::Load(DebugMenuControllerPath)) {
            prefab.Create();
        } else {
            Log::Error("There is no template {0}", DebugMenuControllerPath);
        }
    }
    // The rest of the start waits for this callback, which is bound to this object, so the object
    // must live until then.
    Global::UIController()->ShowScreen<LoadingScreenUI>({this, &EnterPoint::OnLoadingScreenShown});
}

void EnterPoint::OnLoadingScreenShown() {
    Global::TutorialsManager().Initialize();
    Global::InventoryManager().Initialize();
    Global::TurretsManager().Initialize();
    Global::TalentsManager().Initialize();
    Global::ChipsManager().Initialize();
    Global::StagesChestsManager().Initialize();
    Global::LevelsManager().Initialize();
    Global::AutoPatrolManager().Initialize();
    CardsManager::Initialize();
    Global::StoreChestsManager().Initialize();
    Global::DailyQuestsManager().Initialize();
    Global::EnergyManager().Initialize();
    // Checks for ended periods while it initializes, so it already needs the clock and the saves
    // from OnCreate.
    Global::SpecialPackManager().Initialize();

    // Raised after the last manager is up, so listeners can use those initialized above.
    EventBus::GameInitialized.Raise();
    // Comes last, since the object has no work left once the event has been raised.
    Object().Destroy();
}

}  // namespace Kelvarn::inline Startup
