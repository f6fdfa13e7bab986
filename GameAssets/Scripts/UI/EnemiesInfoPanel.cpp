/*
 * Fills a fixed row of cells from the enemy list of a stage's config, cell i taking kind i.
 */
#include "GameAssets/Scripts/UI/EnemiesInfoPanel.h"

#include "GameAssets/Scripts/GameController.h"

namespace Kelvarn::inline UI {

const ComponentRegistration<EnemiesInfoPanel> registration;

void EnemiesInfoPanel::SetEnemies(int stageNumber, bool isElite) {
    const std::vector<LevelEnemyInfo>& kinds =
        GameController::GetExactLevelConfig(stageNumber, isElite)->Enemies().Enemies;
    // With five cells and three kinds, the last two cells get null.
    for (std::size_t i = 0; i < enemies.size(); ++i)
        enemies[i]->SetEnemy(i < kinds.size() ? kinds[i].Enemy : nullptr);
}

}  // namespace Kelvarn::inline UI
