#pragma once

#include "GameAssets/Scripts/Common/Basics.h"
#include "GameAssets/Scripts/Rewards/Reward.h"

namespace Kelvarn::inline Enemies {
class Enemy;
}

namespace Kelvarn::inline Levels {

/// Runs one stage: it creates the stage's content, counts the rewarded kills, and ends the stage once, as won
/// when every expected enemy is dead, as lost when the hero dies, or as left from the pause popup. The end
/// writes the records and rewards and opens the results.
class LevelController final : public Component {
public:
    static Ref<LevelController> Current() { return current; }

    bool IsCompleted() const { return isCompleted; }

    /// Ends the stage as lost, without counting a play.
    void Leave() { CompleteLevel(false, true); }

    /// The part of the end that records a win: the new-turret flag, the end event, the clear and chest
    /// records.
    static void RecordWin(int levelNumber, bool isElite, bool isNextLevel, float heroHealth);

    /// Whether the selected stage is its mode's first one that has not been won.
    static bool IsNextLevel();

    /// Destroys the card screen and kills every enemy without reward.
    static void ClearBattle();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnFirstFrame() override;
    void OnDestroy() override;

    void OnHeroDeath() { CompleteLevel(false, false); }
    void OnEnemiesDefeated() { CompleteLevel(true, false); }
    void OnEnemyDeath(Enemy& enemy, bool isRewarded);
    void CompleteLevel(bool success, bool isLeave);
    std::vector<Reward> GetRewards(float levelProgress) const;
    void ShowResults(bool success, std::vector<Reward> rewards);

    bool isCompleted = false;
    int killsCounter = 0;

    static inline Ref<LevelController> current;
};

}  // namespace Kelvarn::inline Levels
