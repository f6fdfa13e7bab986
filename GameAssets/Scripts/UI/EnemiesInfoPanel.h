#pragma once

#include "GameAssets/Scripts/Enemies/EnemyContentUI.h"

namespace Kelvarn::inline UI {

/// A row of enemy cells that shows the enemy kinds of one stage, in the order of its wave slots.
class EnemiesInfoPanel final : public Component {
public:
    void Describe(Fields& fields) override { fields("enemies", enemies); }

    /// Kinds beyond the last cell are not shown; cells beyond the last kind show that they are empty.
    void SetEnemies(int stageNumber, bool isElite);

private:
    std::vector<Ref<EnemyContentUI>> enemies;  // In display order.
};

}  // namespace Kelvarn::inline UI
