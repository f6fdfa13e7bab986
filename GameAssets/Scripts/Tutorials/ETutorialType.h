#pragma once

namespace Kelvarn::inline Tutorials {

enum class ETutorialType { Inventory, UpgradeTurret, FuseItems, PurchaseTalent, OpenChest };

inline namespace TutorialTypeExtansions {

bool IsCompleted(ETutorialType tutorialType);

/// A feature calls it when the player does unaided what the tutorial would teach.
void SetCompleted(ETutorialType tutorialType);

}  // namespace TutorialTypeExtansions

}  // namespace Kelvarn::inline Tutorials
