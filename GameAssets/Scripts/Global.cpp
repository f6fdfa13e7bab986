#include "GameAssets/Scripts/Global.h"

#include "GameAssets/Scripts/Ads/AdsManager.h"
#include "GameAssets/Scripts/Ads/AdsParameters.h"
#include "GameAssets/Scripts/Audio/AudioManager.h"
#include "GameAssets/Scripts/CoroutinesHolder.h"
#include "GameAssets/Scripts/Debug/DebugParameters.h"
#include "GameAssets/Scripts/GameController.h"
#include "GameAssets/Scripts/GeneralParameters.h"
#include "GameAssets/Scripts/Levels/LevelsParameters.h"
#include "GameAssets/Scripts/Saves/SavesManager.h"
#include "GameAssets/Scripts/Services/Analytics/AnalyticsDataCollector.h"
#include "GameAssets/Scripts/UI/UIController.h"

namespace Kelvarn {

Ref<GameController> Global::GameController() {
    return Kelvarn::GameController::Instance();
}

Ref<UIController> Global::UIController() {
    return Kelvarn::UIController::Instance();
}

Ref<AudioManager> Global::AudioManager() {
    return Kelvarn::AudioManager::Instance();
}

SavesManager& Global::SavesManager() {
    return Kelvarn::SavesManager::Instance();
}

Ref<CoroutinesHolder> Global::CoroutinesHolder() {
    return Kelvarn::CoroutinesHolder::Instance();
}

AnalyticsDataCollector& Global::AnalyticsDataCollector() {
    return Kelvarn::AnalyticsDataCollector::Instance();
}

AdsManager& Global::AdsManager() {
    return Kelvarn::AdsManager::Instance();
}

Ref<const GeneralParameters> Global::GeneralParameters() {
    return Kelvarn::GeneralParameters::Instance();
}

Ref<const LevelsParameters> Global::LevelsParameters() {
    return Kelvarn::LevelsParameters::Instance();
}

Ref<const AdsParameters> Global::AdsParameters() {
    return Kelvarn::AdsParameters::Instance();
}

Ref<const DebugParameters> Global::DebugParameters() {
    return Kelvarn::DebugParameters::Instance();
}

}  // namespace Kelvarn
