#pragma once

// The names of the classes that Global and EventBus hand around, so that those two need include none of them.

namespace Kelvarn {

class CoroutinesHolder;
class GameController;
class GeneralParameters;

// clang-format off
inline namespace Ads { class AdsManager; class AdsParameters; }
inline namespace Audio { class AudioManager; }
inline namespace DailyQuests { class DailyQuestConfig; }
inline namespace Debugging { class DebugParameters; }
inline namespace Economy { enum class ECurrencyType; }
inline namespace Enemies { class Enemy; }
inline namespace Integrations { inline namespace IAP { class IAPConfig; } }
inline namespace Levels { class LevelsParameters; }
inline namespace Saves { class SavesManager; }
inline namespace Services { inline namespace Analytics { class AnalyticsDataCollector; } }
inline namespace UI { class ScreenUI; class UIController; }
// clang-format on

}  // namespace Kelvarn
