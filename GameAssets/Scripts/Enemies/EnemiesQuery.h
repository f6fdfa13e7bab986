#pragma once

#include "GameAssets/Scripts/Common/Basics.h"

namespace Kelvarn::inline Enemies {

class Enemy;

/// The questions that the hero, the turrets and their projectiles ask of the live enemies: those in the
/// registry that exist and are not dead, in the order in which they were made.
class EnemiesQuery {
public:
    static std::vector<Ref<Enemy>> All();

    /// The one closest to the defended line, the smallest z; the first made among equals. None without any.
    static Ref<Enemy> NearestToLine();

    /// By distance in 3D; the first made among equals. None without any.
    static Ref<Enemy> NearestTo(Vec3 point);

    /// The same among those that pass the test.
    static Ref<Enemy> NearestTo(Vec3 point, FunctionRef<bool(const Enemy&)> isCandidate);

    /// Those at most `radius` away in 3D.
    static std::vector<Ref<Enemy>> Within(Vec3 point, float radius);
};

}  // namespace Kelvarn::inline Enemies
