#pragma once

#include "Engine/Core/Ref.h"
#include "GameAssets/Scripts/Declarations.h"

namespace Kelvarn {

/// The way to every service of the game. A caller includes the header of the one that it uses.
class Global {
public:
    // The services of the start scene, which are none before that has loaded, and the save.
    static Engine::Ref<Kelvarn::GameController> GameController();
    static Engine::Ref<Kelvarn::UIController> UIController();
    static Engine::Ref<Kelvarn::AudioManager> AudioManager();
    static Kelvarn::SavesManager& SavesManager();
    static Engine::Ref<Kelvarn::CoroutinesHolder> CoroutinesHolder();

    // Managers.
    static Kelvarn::AnalyticsDataCollector& AnalyticsDataCollector();
    static Kelvarn::AdsManager& AdsManager();

    // Designer data.
    static Engine::Ref<const Kelvarn::GeneralParameters> GeneralParameters();
    static Engine::Ref<const Kelvarn::LevelsParameters> LevelsParameters();
    static Engine::Ref<const Kelvarn::AdsParameters> AdsParameters();
    static Engine::Ref<const Kelvarn::DebugParameters> DebugParameters();
};

}  // namespace Kelvarn
