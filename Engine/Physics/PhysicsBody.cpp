/*
 * Mirrors enabled colliders as Bullet rigid bodies in one shared world, for both the simulation
 * and the queries. A transform change only puts the body on the list of those behind; StepAll and
 * SweepAll bring that list up to date before they touch Bullet. A step then writes the simulated
 * bodies' placements back to their transforms. A sweep finds candidates by their bounds in the
 * broadphase, filters them by layer and tests each one exactly.
 */
#include "Engine/Physics/PhysicsBody.h"

#include <algorithm>
#include <vector>

#include <btBulletDynamicsCommon.h>

#include "Engine/Core/Immortal.h"
#include "Engine/Core/Time.h"
#include "Engine/Scene/SceneObject.h"

namespace Engine {

namespace {

constexpr float Gravity = 9.81f;

struct World {
    World() {
        dynamics.setGravity({0, -Gravity, 0});
        // Bounds of bodies at rest are not recomputed at every step; CatchUp refreshes them when a
        // transform has moved.
        dynamics.setForceUpdateAllAabbs(false);
        // Overlapping pairs matter only to the simulation, so they are not looked for at every move.
        broadphase.m_deferedcollide = true;
    }

    // Each of these is handed to a later one by pointer, so the order of declaration matters.
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld dynamics{&dispatcher, &broadphase, &solver, &configuration};

    // Holds the bodies whose isBehind is set, each of them once.
    std::vector<PhysicsBody*> behind;
    std::vector<PhysicsBody*> simulated;
};

World& TheWorld() {
    return Immortal<World>();
}

btVector3 ToBullet(Vec3 vector) {
    return {vector.x, vector.y, vector.z};
}

Vec3 FromBullet(const btVector3& vector) {
    return {vector.x(), vector.y(), vector.z()};
}

btTransform At(Vec3 position) {
    return btTransform(btMatrix3x3::getIdentity(), ToBullet(position));
}

std::unique_ptr<btConvexShape> ShapeOf(const Solid& solid) {
    if (solid.IsBox()) return std::make_unique<btBoxShape>(ToBullet(solid.coreHalfSize));
    if (solid.coreHalfSize.y == 0) return std::make_unique<btSphereShape>(solid.radius);
    // Bullet wants the distance between the centres of the two caps, without the caps: a core
    // half-height of 0.5 gives 1.
    return std::make_unique<btCapsuleShape>(solid.radius, 2 * solid.coreHalfSize.y);
}

/// Turning an object changes the last digits of its scale, which is no reason for a new shape.
bool IsAboutEqual(const Solid& a, const Solid& b) {
    // Volume is compared by itself because a very thin solid can lie within the tolerance of one
    // that has none, and only one of them may have a body.
    return a.HasVolume() == b.HasVolume() &&
           glm::distance(Vec4(a.coreHalfSize, a.radius), Vec4(b.coreHalfSize, b.radius)) < 1e-4f;
}

/// Visits the bodies whose bounds a swept sphere crosses.
struct Candidates final : btBroadphaseRayCallback {
    Candidates(Ray ray, float distance, FunctionRef<void(const PhysicsBody&)> visit) : visit(visit) {
        for (int axis = 0; axis < 3; ++axis) {
            // A ray along an axis has zeros in its direction; the large number stands in for the
            // infinite inverse.
            m_rayDirectionInverse[axis] = ray.direction[axis] == 0 ? BT_LARGE_FLOAT : 1 / ray.direction[axis];
            m_signs[axis] = ray.direction[axis] < 0;
        }
        // The direction is a unit vector, so the limit along the ray is simply the distance.
        m_lambda_max = distance;
    }

    bool process(const btBroadphaseProxy* proxy) override {
        const auto* const object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        visit(*static_cast<const PhysicsBody*>(object->getUserPointer()));
        return true;
    }

    FunctionRef<void(const PhysicsBody&)> visit;
};

int DepthOf(const SceneObject& object) {
    return object.Parent() ? 1 + DepthOf(*object.Parent()) : 0;
}

}  // namespace

PhysicsBody::PhysicsBody(Collider& collider, float mass) : collider(collider), mass(mass) {
    collider.GetTransform().Watch(*this);
    // Counts as a change, so the shape is built at the next catch-up rather than here.
    OnTransformChanged();
    if (mass > 0) TheWorld().simulated.push_back(this);
}

PhysicsBody::~PhysicsBody() {
    collider.GetTransform().Unwatch(*this);
    if (isBehind) std::erase(TheWorld().behind, this);
    std::erase(TheWorld().simulated, this);
    // An empty solid takes the body out of the Bullet world before it is destroyed.
    Reshape({});
}

void PhysicsBody::StepAll() {
    World& world = TheWorld();
    if (world.simulated.empty()) return;

    CatchUpAll();
    // With no substeps Bullet advances by exactly the time given, in a single step, instead of
    // saving up time and interpolating.
    world.dynamics.stepSimulation(Time::PhysicsStep, /*maxSubSteps=*/0);

    // Parents first, since moving a limb also moves the limbs attached to it.
    std::ranges::stable_sort(world.simulated, {},
                             [](PhysicsBody* each) { return DepthOf(each->collider.Object()); });
    // Setting a transform marks its watchers as behind, so these bodies are placed again at the
    // next catch-up, where they already are.
    for (const PhysicsBody* each : world.simulated) each->MoveTransform();
}

void PhysicsBody::SweepAll(Ray ray, float radius, float distance, LayerMask layers,
                           FunctionRef<void(const Hit&)> report) {
    CatchUpAll();
    const auto test = [&](const PhysicsBody& candidate) {
        if (!layers.Contains(candidate.collider.GetLayer())) return;
        if (const std::optional<Hit> hit = candidate.Sweep(ray, radius, distance)) report(*hit);
    };
    Candidates candidates(ray, distance, test);
    // The corners widen the bounds by the radius, so that a sphere also finds bodies which its
    // centre line misses.
    TheWorld().broadphase.rayTest(ToBullet(ray.origin), ToBullet(ray.origin + ray.direction * distance),
                                  candidates, ToBullet(Vec3(-radius)), ToBullet(Vec3(radius)));
}

void PhysicsBody::CatchUpAll() {
    // CatchUp must not move a transform, since that could add to this list while it is being
    // walked.
    for (PhysicsBody* each : TheWorld().behind) each->CatchUp();
    TheWorld().behind.clear();
}

void PhysicsBody::OnTransformChanged() {
    if (!std::exchange(isBehind, true)) TheWorld().behind.push_back(this);
}

void PhysicsBody::CatchUp() {
    isBehind = false;
    const Transform& transform = collider.GetTransform();
    // Has to come before the placement, because a new shape means a new body that has yet to be
    // placed and added.
    if (const Solid wanted = collider.SolidAt(transform.Scale()); !IsAboutEqual(wanted, solid))
        Reshape(wanted);
    if (!body) return;

    const Quat rotation = transform.Rotation();
    body->setCenterOfMassTransform(btTransform(btQuaternion(rotation.x, rotation.y, rotation.z, rotation.w),
                                               ToBullet(transform.ToWorld(collider.Center()))));
    if (body->isInWorld()) {
        TheWorld().dynamics.updateSingleAabb(body.get());
    } else {
        // Adding computes the bounds from the placement set above, so a new body needs no separate
        // update.
        TheWorld().dynamics.addRigidBody(body.get());
    }
}

void PhysicsBody::Reshape(const Solid& newSolid) {
    // The body points to its shape, so it leaves the world and is destroyed before the shape is
    // replaced.
    if (body) TheWorld().dynamics.removeRigidBody(body.get());
    body.reset();
    solid = newSolid;
    shape = solid.HasVolume() ? ShapeOf(solid) : nullptr;
    if (!shape) return;

    btVector3 inertia(0, 0, 0);
    if (mass > 0) shape->calculateLocalInertia(mass, inertia);
    // Bullet treats a mass of 0 as static. Without a motion state, placements are read from and
    // written to the body itself.
    body = std::make_unique<btRigidBody>(mass, nullptr, shape.get(), inertia);
    body->setUserPointer(this);
    // A sleeping body would hang in the air when a script takes away what it lies on.
    if (mass > 0) body->setActivationState(DISABLE_DEACTIVATION);
}

void PhysicsBody::MoveTransform() const {
    if (!body) return;
    Transform& transform = collider.GetTransform();
    const btQuaternion rotation = body->getOrientation();
    transform.SetRotation(Quat(rotation.w(), rotation.x(), rotation.y(), rotation.z()));

    // The offset depends on the rotation, which is why that is set first. With an offset of (0, 1,
    // 0), a body at (3, 5, 0) puts the object at (3, 4, 0).
    const Vec3 centerOffset = transform.ToWorld(collider.Center()) - transform.Position();
    transform.SetPosition(FromBullet(body->getCenterOfMassPosition()) - centerOffset);
}

std::optional<Hit> PhysicsBody::Sweep(Ray ray, float radius, float distance) const {
    // Candidates come from the broadphase, which holds only bodies that were added to the world,
    // so body is not null here.
    const btTransform& placement = body->getWorldTransform();
    const btTransform from = At(ray.origin);
    const btTransform to = At(ray.origin + ray.direction * distance);

    // Bullet reports hits for some sweeps that start inside a collider, and for some that stop just short of
    // one. Either would let a projectile that is swept piece by piece strike the same enemy twice.
    const Vec3 start = FromBullet(placement.invXform(from.getOrigin()));
    const Vec3 end = FromBullet(placement.invXform(to.getOrigin()));
    const bool comesFromOutside = solid.IsClearOf(start, radius) && solid.IsApproachedBy(start, end - start);
    // Take a sphere of radius 1 at the origin and a ray from x = -3. Ending at -1.5 it is still
    // clear and coming nearer, so it stops short; ending at 3 it is clear but moving away, so it
    // has passed through and counts.
    const bool stopsShort = solid.IsClearOf(end, radius) && solid.IsApproachedBy(end, end - start);
    if (!comesFromOutside || stopsShort) return std::nullopt;

    const btSphereShape sphere(radius);
    btCollisionWorld::ClosestConvexResultCallback result(from.getOrigin(), to.getOrigin());
    btCollisionWorld::objectQuerySingle(&sphere, from, to, body.get(), shape.get(), placement, result, 0);
    if (!result.hasHit()) return std::nullopt;

    // The fraction is of the whole sweep: 0.25 of a distance of 8 is a hit at 2.
    return Hit{collider, FromBullet(result.m_hitPointWorld), FromBullet(result.m_hitNormalWorld),
               result.m_closestHitFraction * distance};
}

}  // namespace Engine
