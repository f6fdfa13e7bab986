#include "Engine/Rendering/Model.h"
#include "Tests/Support/GameTest.h"

namespace Tests {

namespace {

using StageSceneryTest = GameTest;

/// What of a stage's scenery stands where it would hide enemies on the lane or crowd the deck behind the
/// line.
std::vector<std::string> Intrusions(const Mesh& mesh) {
    constexpr float laneHalfWidth = 3.8f;  // Where enemies walk, on the lane 8 wide.
    constexpr float laneNear = -4, laneFar = 36;
    constexpr float deckHalfWidth = 10, deckEdge = 1.7f;
    constexpr float flat = 0.02f;  // Decals drawn on the ground may rise this far.
    std::vector<std::string> found;
    for (const Mesh::Vertex& vertex : mesh.vertices) {
        const Vec3 p = vertex.position;
        if (p.y <= flat) continue;
        const bool inLane = std::abs(p.x) < laneHalfWidth && p.z > laneNear && p.z < laneFar;
        const bool onDeck = std::abs(p.x) < deckHalfWidth && p.z < deckEdge;
        if (inLane || onDeck) found.push_back(Format("({0}, {1}, {2})", p.x, p.y, p.z));
    }
    return found;
}

TEST_F(StageSceneryTest, EveryWorldLeavesTheLaneAndTheDeckClear) {
    Start();
    for (const char* world : {"Crystal", "Dunes", "Glacier", "Spore", "Forge"}) {
        SCOPED_TRACE(world);
        const Ref<const Model> scenery = Asset::Load<Model>(Format("Models/Scenery/{0}.Landscape", world));
        ASSERT_TRUE(scenery);
        const Mesh& mesh = scenery->GetMesh();
        EXPECT_GT(mesh.vertices.size(), 0u);
        const std::vector<std::string> intrusions = Intrusions(mesh);
        EXPECT_THAT(intrusions, IsEmpty())
            << intrusions.size() << " corners, the first " << intrusions.front();
    }
}

TEST_F(StageSceneryTest, TheCheckSeesAPieceOfSceneryLeftOnTheLane) {
    Write("Models/Scenery/Stray", R"(
Landscape:
  shapes:
    - {type: Box, size: [60, 1, 90], position: [0, -0.54, 47]}
    - {type: Box, size: 0.5, position: [1, 0.25, 20]})");
    Start();
    EXPECT_THAT(Intrusions(Asset::Load<Model>("Models/Scenery/Stray.Landscape")->GetMesh()),
                testing::SizeIs(18));
}

}  // namespace

}  // namespace Tests
