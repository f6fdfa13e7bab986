/*
 * Casts rays and spheres at colliders described in YAML and lets a rigid body fall, with the
 * expected points worked out from sizes and positions. Colliders stay in the scene until their
 * test ends, so a test that tries several shapes in one place must switch off the last before it
 * adds the next. Queries follow a change to the scene at once; destruction is given a frame first.
 */
#include "Engine/Core/Random.h"
#include "Engine/Core/Time.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Physics/RigidBody.h"
#include "Tests/Support/EngineTest.h"

namespace Tests {
namespace {

class PhysicsTest : public EngineTest {
protected:
    // The direction has length 2, so a distance is right only if the cast normalises it.
    static constexpr Ray Ahead{{0, 0, 0}, {0, 0, 2}};

    static std::string NamesOf(const std::vector<Hit>& hits) {
        std::string names;
        for (const Hit& hit : hits) names += hit.collider->Object().Name();
        return names;
    }
};

TEST_F(PhysicsTest, RaysAndSpheresMeetEachShapeOnItsSurface) {
    // With the object at z 10, the near surface lies half the object's depth in front of it: a box
    // 4 deep at 8, one scaled to 3 and turned sideways at 8.5, an upright capsule at 10 - 0.4, one
    // lying along z at 10 - 0.9.
    const std::pair<const char*, float> surfaceAt[] = {
        {"BoxCollider: {size: [1, 1, 4]}", 8},
        {"{rotation: [0, 90, 0], scale: [3, 1, 1], BoxCollider: {}}", 8.5f},
        {"CapsuleCollider: {radius: 0.4, height: 1.8}", 9.6f},
        {"{rotation: [90, 0, 0], CapsuleCollider: {radius: 0.4, height: 1.8}}", 9.1f},
    };
    for (const auto& [yaml, z] : surfaceAt) {
        SCOPED_TRACE(yaml);
        const Ref<SceneObject> object = CreateFrom(yaml, {.position = Vec3(0, 0, 10)});
        for (const float radius : {0.0f, 0.2f}) {
            const std::optional<Hit> hit = Physics::SphereCast(Ahead, radius, Physics::Unlimited);
            ASSERT_TRUE(hit);
            EXPECT_THAT(hit->point, IsNear({0, 0, z}, 0.01f));
            EXPECT_THAT(hit->normal, IsNear(-Axis::Forward, 0.01f));
            // The distance is what the sphere's centre travels: for the box at 8 and radius 0.2 it
            // is 7.8, while the point stays on the surface.
            EXPECT_NEAR(hit->distance, z - radius, 0.01);
            EXPECT_FALSE(Physics::SphereCast(Ahead, radius, z - radius - 0.02f));
        }
        object->SetActive(false);
    }
}

TEST_F(PhysicsTest, AGrazingRayGivesALongWallsTrueNormal) {
    CreateFrom("{position: [4.5, 0, 20], BoxCollider: {size: [1, 4, 80]}}");
    for (const float z : {3.0f, 17.0f, 55.0f}) {
        // The near face is at x 4, and this direction crosses x 4 exactly at the loop's z. For 55
        // the ray meets the wall at an angle of about 4 degrees.
        const std::optional<Hit> hit = Physics::Raycast({{0, 0.625f, -2}, {4, 0, z + 2}});
        ASSERT_TRUE(hit);
        EXPECT_THAT(hit->point, IsNear({4, 0.625f, z}, 0.05f));
        EXPECT_THAT(hit->normal, IsNear(-Axis::Right, 0.01f));
    }
}

TEST_F(PhysicsTest, AllHitsComeNearestFirstAndLayersFilterThem) {
    Write("Configs/Layers", "names: [Enemies, Walls]");
    CreateFrom(R"(
        children:
          - {name: c, position: [0, 0, 30], CapsuleCollider: {layer: Enemies}}
          - {name: a, position: [0, 0, 10], BoxCollider: {layer: Walls}}
          - {name: d, position: [0, 0, 120], CapsuleCollider: {layer: Enemies}}
          - {name: b, position: [0.4, 0, 20], CapsuleCollider: {layer: Enemies}}
          - {name: x, position: [0.6, 0, 25], CapsuleCollider: {layer: Enemies}})");
    // The first name in the list takes bit 1, not bit 0.
    const LayerMask enemies{0b10};

    EXPECT_EQ(NamesOf(Physics::RaycastAll(Ahead)), "abcd");
    // The reach of 100 drops d at 120, and the mask drops a.
    EXPECT_EQ(NamesOf(Physics::RaycastAll(Ahead, 100, enemies)), "bc");
    EXPECT_EQ(NamesOf({Physics::Raycast(Ahead, 100, enemies).value()}), "b");
    EXPECT_FALSE(Physics::Raycast({Vec3(), Vec3()}));

    CreateFrom("BoxCollider: {layer: Wals}");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("BoxCollider.layer: there is no layer \"Wals\"")));
}

TEST_F(PhysicsTest, QueriesSeeTheSceneAsItIsNow) {
    const Ref<SceneObject> parent = CreateFrom("{position: [5, 0, 10], children: [{BoxCollider: {}}]}");
    const Ref<Collider> collider = parent->FindInChildren<Collider>();
    EXPECT_FALSE(Physics::Raycast(Ahead));

    parent->GetTransform().SetPosition({0, 0, 20});
    EXPECT_NEAR(Physics::Raycast(Ahead).value().distance, 19.5, 0.01);
    parent->GetTransform().SetLocalScale(Vec3(0));
    EXPECT_FALSE(Physics::SphereCast(Ahead, 1, 100));
    parent->GetTransform().SetLocalScale(Vec3(4));
    EXPECT_NEAR(Physics::Raycast(Ahead).value().distance, 18, 0.01);

    collider->SetEnabled(false);
    EXPECT_FALSE(Physics::Raycast(Ahead));
    collider->SetEnabled(true);
    EXPECT_TRUE(Physics::Raycast(Ahead));

    // A move right before destruction must not leave a collider behind at the new place.
    parent->GetTransform().SetPosition({0, 0, 30});
    parent->Destroy();
    RunFrames();
    EXPECT_FALSE(Physics::Raycast(Ahead));
}

// How a piercing bullet works: it sweeps its way in short pieces and must strike each enemy exactly once.
TEST_F(PhysicsTest, ASphereSweptInPiecesHitsAColliderOnceOnItsWayThrough) {
    const Ref<SceneObject> enemy =
        CreateFrom("CapsuleCollider: {radius: 0.4, height: 1.8, center: [0, 0.9, 0]}");
    enemy->GetTransform().SetPosition({0, 0, 22});
    for (int bullet = 0; bullet < 20000; ++bullet) {
        const float piece = Random.Range(0.05f, 1.0f);
        int hits = 0;
        // The two radii add up to 0.6, so a sweep up to 0.55 to the side must touch. It starts
        // clear of the capsule and ends past it. A piece that begins inside the capsule must
        // report nothing, or one pass would count several hits.
        for (Vec3 at(Random.Range(-0.55f, 0.55f), 0.625f, Random.Range(20.0f, 21.0f)); at.z < 24;
             at.z += piece) {
            hits += Physics::SphereCast({at, Axis::Forward}, 0.2f, piece).has_value();
        }
        ASSERT_EQ(hits, 1) << "bullet " << bullet;
    }
}

TEST_F(PhysicsTest, ABodyFallsAndLandsOnlyWhileItIsNotKinematic) {
    CreateFrom("{position: [0, -0.5, 0], BoxCollider: {size: [20, 1, 20]}}");
    // The box is raised by half its height, so the body's position is its underside and comes to
    // rest at 0.
    const Ref<RigidBody> body = CreateFrom(R"(
        position: [0, 5, 0]
        RigidBody: {isKinematic: true}
        BoxCollider: {center: [0, 0.5, 0]})")
                                    ->Find<RigidBody>();
    RunFor(0.5);
    EXPECT_THAT(body->Position(), IsNear({0, 5, 0}));

    body->SetKinematic(false);
    RunFor(0.5);
    // A fall of half a second covers 9.81 x 0.5 x 0.5 / 2 = 9.81 / 8, about 1.23.
    EXPECT_THAT(body->Position(), IsNear({0, 5 - 9.81f / 8, 0}, 0.1f));
    RunFor(2);
    EXPECT_THAT(body->Position(), IsNear({0, 0, 0}, 0.1f));
    EXPECT_NEAR(Physics::Raycast({{0, 10, 0}, -Axis::Up}).value().point.y, 1, 0.05);

    body->SetKinematic(true);
    body->GetTransform().SetPosition({0, 3, 0});
    RunFor(0.5);
    EXPECT_THAT(body->Position(), IsNear({0, 3, 0}));
}

}  // namespace
}  // namespace Tests
