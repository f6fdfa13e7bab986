/*
 * Loads and checks the tables that describe the stages, and answers lookups by stage number for
 * either mode. Each lookup stretches a finite table over higher numbers in its own way, and the
 * checks in Describe demand the table sizes that this arithmetic counts on.
 */
#include "GameAssets/Scripts/Levels/LevelsParameters.h"

#include "GameAssets/Scripts/GameController.h"
#include "GameAssets/Scripts/Global.h"

namespace Kelvarn::inline Levels {

void LevelsParameters::Describe(Fields& fields) {
    fields("levels", levels);
    fields("eliteLevels", eliteLevels);
    fields("difficulty", difficulty);
    fields("definedRewards", definedRewards);
    fields("definedEliteRewards", definedEliteRewards);
    fields("waves", waves);
    fields("additionalWaves", additionalWaves);
    fields.Require(!levels.empty(), "levels", "needs a stage");
    fields.Require(!eliteLevels.empty(), "eliteLevels", "needs a stage");
    fields.Require(difficulty.size() >= 2, "difficulty", "needs two stages, to carry on past its end");
    // GetDefinedRewards clamps its index to between 0 and count - 1, a range that exists only when
    // the table has an entry.
    fields.Require(!definedRewards.empty(), "definedRewards", "needs a stage");
    fields.Require(!definedEliteRewards.empty(), "definedEliteRewards", "needs a stage");
    // The rest only reports faults in the data and loads nothing, so it is skipped outside a
    // check.
    if (!fields.IsChecking()) return;

    // The save remembers the kinds that the player has met by their ids.
    std::map<int, const EnemyConfig*> kinds;
    for (const auto* list : {&levels, &eliteLevels}) {
        for (const Ref<const LevelConfig>& level : *list) {
            if (!level) continue;
            for (const LevelEnemyInfo& info : level->Enemies().Enemies) {
                if (!info.Enemy) continue;
                // The first config to use an id keeps it. The same config may fill slots in many
                // stages, so only a different config with that id is reported.
                const auto [known, isNew] = kinds.emplace(info.Enemy->ID(), info.Enemy.Get());
                if (!isNew && known->second != info.Enemy.Get())
                    fields.Require(false, "levels", Format("the id of {0} is taken", info.Enemy->Path()));
            }
        }
    }

    // A slot that a script fills but a stage lacks would leave that stage short; only the boss may be
    // missing.
    for (const auto* script : {&waves, &additionalWaves}) {
        for (const EnemySpawnInfo& step : *script) {
            if (step.Type != ActionType::Spawn || step.EnemyType == ELevelEnemyType::Boss) continue;
            for (const auto* list : {&levels, &eliteLevels}) {
                for (const Ref<const LevelConfig>& level : *list) {
                    // A missing slot and a slot without an enemy are reported alike, while an
                    // empty stage reference is passed over.
                    const LevelEnemyInfo* info =
                        level ? level->Enemies().GetEnemyInfo(step.EnemyType) : nullptr;
                    if (level && (!info || !info->Enemy))
                        fields.Require(false, "waves",
                                       Format("{0} has no enemy for {1}", level->Path(), step.EnemyType));
                }
            }
        }
    }
}

Ref<const LevelConfig> LevelsParameters::GetLevelConfig(int levexIndex, bool isElite) const {
    const auto& list = isElite ? eliteLevels : levels;
    // With 10 stages, index 12 gives entry 2. A negative index is raised to 0 first, because the
    // remainder is taken unsigned.
    return list.empty() ? nullptr : list[std::max(levexIndex, 0) % list.size()];
}

const DefinedRewards& LevelsParameters::GetDefinedRewards(int levelNumber, bool isEliteMode) const {
    const auto& table = isEliteMode ? definedEliteRewards : definedRewards;
    const int count = static_cast<int>(table.size());
    // Stage numbers start at 1. With 5 entries, number 9 is cut to 5 and gives index 4; number 0
    // gives -1, which is raised to 0.
    return table[static_cast<std::size_t>(std::clamp(std::min(levelNumber, count) - 1, 0, count - 1))];
}

LevelInfo LevelsParameters::GetDifficulty() const {
    const int number = Global::GameController()->SelectedLevelNumber();
    const int count = static_cast<int>(difficulty.size());
    // With 10 entries, number 10 still takes index 9, and 11 is the first to be extended. Numbers
    // below 1 take the first entry.
    if (number - 1 < count) return difficulty[static_cast<std::size_t>(std::max(number - 1, 0))];

    const LevelInfo& last = difficulty[static_cast<std::size_t>(count - 1)];
    const LevelInfo& secondLast = difficulty[static_cast<std::size_t>(count - 2)];
    // For example, with 10 entries that end in 1.8 and 2.0, stage 13 gets 2.0 + 0.2 * 3 = 2.6.
    const auto extend = [&](float lastValue, float secondLastValue) {
        return lastValue + (lastValue - secondLastValue) * static_cast<float>(number - count);
    };
    LevelInfo info;
    // Built from the raw values because the getters of the result apply the elite factor; starting
    // from the scaled ones would apply it twice.
    info.SetInfo(extend(last.RawHealthMultiplier(), secondLast.RawHealthMultiplier()),
                 extend(last.RawDamageMultiplier(), secondLast.RawDamageMultiplier()));
    return info;
}

}  // namespace Kelvarn::inline Levels
