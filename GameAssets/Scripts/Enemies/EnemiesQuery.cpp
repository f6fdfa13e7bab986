/*
 * Answers each question about live enemies with one pass over the shared registry, keeping nothing
 * between calls. Empty references and dead enemies are skipped in every pass, since an enemy can
 * stay registered while its death plays out.
 */
#include "GameAssets/Scripts/Enemies/EnemiesQuery.h"

#include "GameAssets/Scripts/Common/Objects.h"
#include "GameAssets/Scripts/Enemies/Enemy.h"

namespace Kelvarn::inline Enemies {

std::vector<Ref<Enemy>> EnemiesQuery::All() {
    // The result is a list of its own, so a caller can go through it while enemies leave the
    // registry.
    std::vector<Ref<Enemy>> live;
    for (const Ref<Enemy>& enemy : Objects<Enemy>::GetList()) {
        if (enemy && !enemy->IsDead()) live.push_back(enemy);
    }
    return live;
}

Ref<Enemy> EnemiesQuery::NearestToLine() {
    Ref<Enemy> nearest;
    for (const Ref<Enemy>& enemy : Objects<Enemy>::GetList()) {
        if (!enemy || enemy->IsDead()) continue;
        // Only z counts: an enemy at x 9, z 3 is chosen over one at x 0, z 4.
        if (!nearest || enemy->Position().z < nearest->Position().z) nearest = enemy;
    }
    return nearest;
}

Ref<Enemy> EnemiesQuery::NearestTo(Vec3 point) {
    return NearestTo(point, [](const Enemy&) { return true; });
}

Ref<Enemy> EnemiesQuery::NearestTo(Vec3 point, FunctionRef<bool(const Enemy&)> isCandidate) {
    Ref<Enemy> nearest;
    float nearestDistance = 0;
    for (const Ref<Enemy>& enemy : Objects<Enemy>::GetList()) {
        // The caller's test takes a reference and expects a live enemy, so it has to come last.
        if (!enemy || enemy->IsDead() || !isCandidate(*enemy)) continue;
        const float distance = glm::distance(enemy->Position(), point);
        // The first candidate is taken whatever its distance, because nearestDistance means
        // nothing until then.
        if (!nearest || distance < nearestDistance) {
            nearest = enemy;
            nearestDistance = distance;
        }
    }
    return nearest;
}

std::vector<Ref<Enemy>> EnemiesQuery::Within(Vec3 point, float radius) {
    std::vector<Ref<Enemy>> inside;
    for (const Ref<Enemy>& enemy : Objects<Enemy>::GetList()) {
        if (enemy && !enemy->IsDead() && glm::distance(enemy->Position(), point) <= radius)
            inside.push_back(enemy);
    }
    return inside;
}

}  // namespace Kelvarn::inline Enemies
