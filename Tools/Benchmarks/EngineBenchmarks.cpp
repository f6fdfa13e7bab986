/*
 * Times four kinds of engine work: copying a template, moving tweens, resuming routines and
 * casting spheres. The benchmark functions fill a BenchmarkScene with objects, let Measure run the
 * frames, and then check a result that only real work could give. For copies, routines and sweeps
 * the components keep counts, which are held against state.iterations(); for tweens the final
 * positions are compared with a computed one.
 */
#include <cmath>
#include <vector>

#include "Engine/Core/Random.h"
#include "Engine/Core/Time.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Resources/Template.h"
#include "Engine/Tweening/Tweens.h"
#include "Tools/Benchmarks/BenchmarkScene.h"

namespace Benchmarks {

namespace {

using namespace Engine;

/// Stands for a bullet: a few values and references to its own children.
struct Projectile final : Component {
    void Describe(Fields& fields) override {
        fields("speed", speed);
        fields("penetrations", penetrations);
        fields("visual", visual);
        fields("trail", trail);
    }

    void OnCreate() override {
        // A copy counts as whole only if its speed came over and both references point inside the
        // copy itself; a reference still aimed at the prefab's children would fail IsWithin.
        if (speed > 0 && visual->IsWithin(Object()) && trail->Object().IsWithin(Object())) ++wholeCopies;
    }

    // Shared by all copies, since each lives for only a frame. The library may call Spawn several
    // times while it settles on an iteration count, so Spawn sets this to zero before it measures.
    static inline std::int64_t wholeCopies = 0;

    float speed = 0;
    int penetrations = 0;
    Ref<SceneObject> visual;
    Ref<Transform> trail;
};

const ComponentRegistration<Projectile> registration;

struct Spawner final : Component {
    static constexpr int CopiesEachFrame = 100;

    void OnFrame() override {
        // The last frame's copies go first, so a timed frame holds 100 destructions as well as 100
        // creations, and the number of live objects stays level.
        for (const Ref<Projectile>& copy : copies) copy->Object().Destroy();
        copies.clear();
        for (int i = 0; i < CopiesEachFrame; ++i)
            copies.push_back(prefab.Create({.position = Vec3(i, 0, 0)}));
    }

    // Loaded when the component is constructed, before Measure begins, so loading is not part of
    // the timed frames.
    Template<Projectile> prefab = Template<Projectile>::Load("Projectile");
    std::vector<Ref<Projectile>> copies;
};

void Spawn(benchmark::State& state) {
    BenchmarkScene scene(state);
    SceneObject::Create("Spawner")->Add<Spawner>();
    Projectile::wholeCopies = 0;

    scene.Measure();
    scene.Require(Projectile::wholeCopies == Spawner::CopiesEachFrame * state.iterations(),
                  "copies are missing");
    // The total must be 1 + 100 * 4 = 401 however many frames ran, so copies left over from
    // earlier frames would show here.
    scene.Require(SceneObject::Count() == 1 + Spawner::CopiesEachFrame * 4, "old copies were not destroyed");
}

void MoveTweens(benchmark::State& state) {
    BenchmarkScene scene(state);
    std::vector<Ref<SceneObject>> objects;
    for (int i = 0; i < 2000; ++i) {
        objects.push_back(SceneObject::Create("Mover"));
        Tweens::Move(objects.back()->GetTransform(), Axis::Right, 1).SetLoops(Endless, Loop::Yoyo);
    }

    scene.Measure();
    const double seconds = static_cast<double>(state.iterations()) * BenchmarkScene::FrameLength;
    // The yoyo is a triangle wave with a period of two seconds. After 60 frames, 0.5 s, progress
    // is 1 - |0.5 - 1| = 0.5, and after 180 frames, 1.5 s, it is 0.5 again on the way back;
    // OutQuad turns both into 0.75.
    const float expected = Eased(Ease::OutQuad, static_cast<float>(1 - std::abs(std::fmod(seconds, 2) - 1)));
    for (const Ref<SceneObject>& object : objects) {
        scene.Require(std::abs(object->GetTransform().Position().x - expected) < 0.005f,
                      "an object is astray");
    }
}

struct Counter final : Component {
    void OnCreate() override { StartRoutine(CountFrames()); }

    Routine CountFrames() {
        while (true) {
            // The wait stands before the count, so starting the routine adds nothing and the first
            // measured frame brings it to 1. The check in Routines for exactly one count an
            // iteration relies on this order.
            co_await NextFrame();
            ++frames;
        }
    }

    std::int64_t frames = 0;
};

void Routines(benchmark::State& state) {
    BenchmarkScene scene(state);
    std::vector<Ref<Counter>> counters;
    for (int i = 0; i < 2000; ++i) counters.push_back(SceneObject::Create("Counter")->Add<Counter>());

    scene.Measure();
    for (const Ref<Counter>& counter : counters) {
        scene.Require(counter->frames == state.iterations(), "a routine was not resumed once a frame");
    }
}

/// Capsules that walk down a lane, and the sweeps of the bullets that fly up it.
struct Lane final : Component {
    static constexpr float HalfWidth = 3;
    static constexpr float Length = 40;
    static constexpr int SweepsEachFrame = 500;

    Vec3 RandomPoint(float height) {
        return {random.Range(-HalfWidth, HalfWidth), height, random.Range(0.0f, Length)};
    }

    void OnCreate() override {
        const auto capsule = Template<Transform>::Load("Capsule");
        for (int i = 0; i < 200; ++i) capsules.push_back(capsule.Create({.position = RandomPoint(0)}));
    }

    void OnFrame() override {
        for (const Ref<Transform>& capsule : capsules) {
            Vec3 position = capsule->Position() - Axis::Forward * (2 * Time::Delta());
            // Adding the length, rather than setting the position to it, keeps the overshoot:
            // -0.01 becomes 39.99. All the capsules stay in the lane, so its density holds however
            // long the benchmark runs.
            if (position.z < 0) position.z += Length;
            capsule->SetPosition(position);
        }
        for (int i = 0; i < SweepsEachFrame; ++i) {
            if (Physics::SphereCast({RandomPoint(0.625f), Axis::Forward}, 0.2f, 0.5f)) ++hits;
        }
    }

    RandomGenerator random;
    std::vector<Ref<Transform>> capsules;
    std::int64_t hits = 0;
};

void Sweeps(benchmark::State& state) {
    BenchmarkScene scene(state);
    const Ref<Lane> lane = SceneObject::Create("Lane")->Add<Lane>();

    scene.Measure();
    // Each sweep covers 1.2 by 0.5 of a lane that has a capsule to each 1.2 of its area.
    const double share =
        static_cast<double>(lane->hits) / static_cast<double>(Lane::SweepsEachFrame * state.iterations());
    // The area is 6 * 40 / 200 = 1.2 a capsule, so a sweep meets 0.6 / 1.2 = 0.5 capsules on
    // average. One that meets several still counts once, which puts the share for random places
    // near 1 - e^-0.5, about 0.39, inside these bounds.
    scene.Require(share > 0.25 && share < 0.5, "the sweeps did not hit as often as they should");
    state.counters["hitShare"] = share;
}

// The macros register before main runs, so these come ahead of the battle benchmarks that main
// adds.
BENCHMARK(Spawn)->Name("spawn");
BENCHMARK(MoveTweens)->Name("tweens");
BENCHMARK(Routines)->Name("routines");
BENCHMARK(Sweeps)->Name("sweeps");

}  // namespace

}  // namespace Benchmarks
