/*
 * Forward-declares classes and one enum inside inline namespaces, so Kelvarn::Enemy and
 * Kelvarn::Enemies::Enemy name the same type. Code that sees only these declarations can use the
 * classes in pointers, references and function signatures. It needs the defining header to call a
 * member, create an object or take a size.
 */
#pragma once

// The names of the classes that Global and EventBus hand around, so that those two need include none of them.

namespace Kelvarn {

class CoroutinesHolder;
class GameController;
class GeneralParameters;

// clang-format off
inline namespace Ads { class AdsManager; class AdsParameters; }
// A namespace has to be inline the first time it is declared if it is reopened as inline later, so
// these must stay inline to agree with the headers that define the classes.
inline namespace Audio { class AudioManager; }
inline namespace AutoPatrol { class AutoPatrolManager; class AutoPatrolParameters; }
inline namespace Cards { class CardsParameters; }
inline namespace Chips { class ChipConfig; class ChipsBank; class ChipsManager; class ChipsParamenters; }
inline namespace DailyQuests { class DailyQuestConfig; class DailyQuestsManager; class DailyQuestsParameters; }
inline namespace Debugging { class DebugParameters; }
// An enum can be declared ahead only when its underlying type is known. A scoped enum defaults to
// int, so this matches ECurrencyType.h; giving the definition another underlying type means
// changing this line too.
inline namespace Economy { enum class ECurrencyType; }
inline namespace Enemies { class Enemy; }
inline namespace Heroes { class HeroController; class HeroParameters; }
inline namespace Energy { class EnergyManager; class EnergyParameters; }
inline namespace Tutorials { class TutorialsManager; class TutorialsParameters; }
inline namespace Integrations { inline namespace IAP { class IAPBank; class IAPConfig; } }
inline namespace Inventory { class InventoryBank; class InventoryManager; class InventoryParameters; }
inline namespace Levels { class LevelsManager; class LevelsParameters; }
inline namespace Profile { class ProfileParameters; }
inline namespace Saves { class SavesManager; }
inline namespace Services { inline namespace Analytics { class AnalyticsDataCollector; } }
inline namespace SpecialPack { class SpecialPackManager; class SpecialPackParameters; }
inline namespace StagesChests { class StagesChestsManager; class StagesChestsParameters; }
inline namespace StoreChests { class StoreChestsManager; class StoreChestsParameters; }
inline namespace Talents { class TalentsManager; class TalentsParameters; }
inline namespace Turrets { class TurretConfig; class TurretsBank; class TurretsManager; class TurretsParameters; }
inline namespace UI { class ScreenUI; class UIController; }
// clang-format on

}  // namespace Kelvarn
