/*
 * Moves walkers over a flat rectangle with Detour's crowd simulation. The constructor builds a
 * navigation mesh of a single polygon and a crowd of fixed capacity on it. Add and SetDestination
 * clamp their points to the rectangle with Nearest before Detour sees them, and Advance moves all
 * walkers together. A WalkerId is Detour's own agent index, so do not use it after Remove: a later
 * walker may get the same one.
 */
#include "Engine/Navigation/Crowd.h"

#include <cmath>

#include <glm/gtc/type_ptr.hpp>
#include <recastnavigation/DetourCrowd.h>
#include <recastnavigation/DetourNavMeshBuilder.h>

#include "Engine/Core/ScriptError.h"

namespace Engine {

namespace {

constexpr float WalkerHeight = 2;

/// Sets the cell size of Detour's search for neighbours; larger walkers work too.
constexpr float UsualRadius = 1;

/// Walkers steer away from each other within this many of their radii, and this strongly.
constexpr float PersonalSpace = 4;
constexpr float SeparationWeight = 0.5f;

/// A longer step would carry walkers past their destinations and through each other.
constexpr float LongestStep = 0.04f;

/// A mesh of one four-cornered polygon, laid on a grid that has the rectangle's longer side in 10,000 cells.
bool BuildRectangle(dtNavMesh& mesh, Vec3 low, Vec3 high) {
    // Corners are stored as whole cells in 16 bits. A rectangle of 50 by 20 gets cells of 0.005,
    // so it is about 10,000 by 4,000 cells, well within the range. A size of 0 would divide by
    // zero here, so the caller checks first.
    const float cell = std::max(high.x - low.x, high.z - low.z) / 10000;
    const auto width = static_cast<unsigned short>(std::ceil((high.x - low.x) / cell));
    const auto depth = static_cast<unsigned short>(std::ceil((high.z - low.z) / cell));
    constexpr unsigned short Wall = 0xffff;
    // Three numbers a corner, counted in cells from the low corner.
    const unsigned short corners[] = {0, 0, 0, 0, 0, depth, width, 0, depth, width, 0, 0};
    // The four corner indices, then what lies beyond each side: no other polygon, so walkers
    // cannot leave.
    const unsigned short cornersThenNeighbours[] = {0, 1, 2, 3, Wall, Wall, Wall, Wall};
    // Detour's default filter passes only polygons with at least one flag set; with 0 nobody could
    // walk here.
    const unsigned short flags = 1;
    const unsigned char area = 0;

    dtNavMeshCreateParams parameters{};
    parameters.verts = corners;
    parameters.vertCount = 4;
    parameters.polys = cornersThenNeighbours;
    parameters.polyFlags = &flags;
    parameters.polyAreas = &area;
    parameters.polyCount = 1;
    parameters.nvp = 4;
    parameters.cs = parameters.ch = cell;
    parameters.walkableHeight = parameters.walkableClimb = WalkerHeight;
    std::copy_n(glm::value_ptr(low), 3, parameters.bmin);
    std::copy_n(glm::value_ptr(high), 3, parameters.bmax);

    unsigned char* data = nullptr;
    int dataSize = 0;
    // DT_TILE_FREE_DATA hands the data to the mesh, which frees it.
    return dtCreateNavMeshData(&parameters, &data, &dataSize) &&
           dtStatusSucceed(mesh.init(data, dataSize, DT_TILE_FREE_DATA));
}

dtCrowdAgentParams ParametersOf(const Crowd::Gait& gait) {
    dtCrowdAgentParams parameters{};
    parameters.radius = gait.radius;
    parameters.height = WalkerHeight;
    parameters.maxSpeed = gait.speed;
    parameters.maxAcceleration = gait.acceleration;
    // A walker of radius 0.5 takes notice of others within 2 units.
    parameters.collisionQueryRange = gait.radius * PersonalSpace;
    parameters.separationWeight = SeparationWeight * gait.speed;
    // Separation is the only optional behaviour turned on; Detour's obstacle avoidance stays off.
    parameters.updateFlags = DT_CROWD_SEPARATION;
    return parameters;
}

}  // namespace

Crowd::Crowd(Vec3 center, Vec2 size, int capacity)
    : lowCorner(center - Vec3(size.x, 0, size.y) / 2.0f),
      highCorner(center + Vec3(size.x, 0, size.y) / 2.0f),
      mesh(dtAllocNavMesh(), &dtFreeNavMesh),
      crowd(dtAllocCrowd(), &dtFreeCrowd) {
    const bool isSane = size.x > 0 && size.y > 0 && capacity > 0;
    // The order matters: the mesh is built only for a sane size, and the crowd needs the finished
    // mesh.
    if (!isSane || !BuildRectangle(*mesh, lowCorner, highCorner) ||
        !crowd->init(capacity, UsualRadius, mesh.get())) {
        throw ScriptError("a walkable area needs a size and a capacity above 0");
    }
}

std::optional<Crowd::WalkerId> Crowd::Add(Vec3 position, const Gait& gait) {
    const Vec3 start = Nearest(position);
    const dtCrowdAgentParams parameters = ParametersOf(gait);
    const WalkerId walker = crowd->addAgent(glm::value_ptr(start), &parameters);
    // Detour answers with a negative index when the crowd is full.
    return walker < 0 ? std::nullopt : std::optional(walker);
}

void Crowd::Remove(WalkerId walker) {
    crowd->removeAgent(walker);
}

void Crowd::SetGait(WalkerId walker, const Gait& gait) {
    const dtCrowdAgentParams parameters = ParametersOf(gait);
    crowd->updateAgentParameters(walker, &parameters);
}

void Crowd::SetDestination(WalkerId walker, Vec3 destination) {
    const Vec3 end = Nearest(destination);
    // The mesh has one tile with one polygon, so the tile's base reference is that polygon's, and
    // no search is needed.
    const dtPolyRef rectangle = mesh->getPolyRefBase(mesh->getTileAt(0, 0, 0));
    crowd->requestMoveTarget(walker, rectangle, glm::value_ptr(end));
}

Vec3 Crowd::PositionOf(WalkerId walker) const {
    return glm::make_vec3(crowd->getAgent(walker)->npos);
}

Vec3 Crowd::VelocityOf(WalkerId walker) const {
    return glm::make_vec3(crowd->getAgent(walker)->vel);
}

void Crowd::Advance(float seconds) {
    // Equal steps add up to the whole time: 0.1 seconds makes 3 steps of about 0.033. For 0
    // seconds there are no steps, and so no division by zero.
    const int steps = static_cast<int>(std::ceil(seconds / LongestStep));
    for (int step = 0; step < steps; ++step) crowd->update(seconds / static_cast<float>(steps), nullptr);
}

Vec3 Crowd::Nearest(Vec3 point) const {
    // Both corners have the center's height, so the height is set to the rectangle's as well.
    return glm::clamp(point, lowCorner, highCorner);
}

}  // namespace Engine
