/*
 * Sends agents across a flat lane and compares where they are with speed times time. Walker
 * creates an agent and gives it a destination, and RunFor then lets the game run. The lane is a
 * fixture member, so it stands before a test's first agent.
 */
#include "Engine/Core/Time.h"
#include "Engine/Navigation/NavigationAgent.h"
#include "Tests/Support/EngineTest.h"

namespace Tests {
namespace {

class NavigationTest : public EngineTest {
protected:
    Ref<NavigationAgent> Walker(Vec3 from, Vec3 to) {
        const Ref<NavigationAgent> agent =
            CreateFrom("NavigationAgent: {radius: 0.4, speed: 2}", {.position = from})
                ->Find<NavigationAgent>();
        agent->SetDestination(to);
        return agent;
    }

    // Centred on z 20, so it spans x -4 to 4 and z 0 to 40.
    Ref<SceneObject> lane = CreateFrom("{position: [0, 0, 20], WalkableArea: {size: [8, 40]}}");
};

TEST_F(NavigationTest, AnAgentWalksAtItsSpeedFacingItsWayAndStopsAtItsDestination) {
    const Ref<NavigationAgent> agent = Walker({1, 0, 20}, {1, 0, 2});
    RunFor(2);
    EXPECT_THAT(agent->Velocity(), IsNear({0, 0, -2}, 0.01f));
    EXPECT_THAT(agent->GetTransform().Forward(), IsNear(-Axis::Forward, 0.01f));

    agent->SetSpeed(1);
    RunFor(0.5);
    // At speed 1 the distance covered in one second of RunFor equals the time scale, so RunFor
    // counts unscaled time.
    for (const float timeScale : {1.0f, 0.0f, 10.0f}) {
        const float before = agent->Position().z;
        Time::SetScale(timeScale);
        RunFor(1);
        EXPECT_NEAR(before - agent->Position().z, timeScale, 0.02);
    }
    RunFor(2);
    EXPECT_THAT(agent->Position(), IsNear({1, 0, 2}, 0.05f));
}

TEST_F(NavigationTest, AnAgentStandsWhileOffAndGoesOnFromWhereAScriptPutsIt) {
    const Ref<NavigationAgent> agent = Walker({0, 0, 20}, {0, 0, 2});
    RunFor(1);
    agent->SetEnabled(false);
    const Vec3 stop = agent->Position();
    RunFor(1);
    EXPECT_EQ(agent->Position(), stop);
    EXPECT_EQ(agent->Velocity(), Vec3());

    agent->SetEnabled(true);
    RunFrames();
    agent->GetTransform().SetPosition({0, 0, 30});
    RunFor(1);
    // At full speed it would reach 28; the quarter unit is what getting up to speed costs.
    EXPECT_THAT(agent->Position(), IsNear({0, 0, 28.25f}, 0.1f));
}

TEST_F(NavigationTest, AnAgentStaysOnTheAreaAndOutlivesIt) {
    // Both ends lie off the lane, so the walk runs between the nearest points on it, from x -4 to
    // 4.
    const Ref<NavigationAgent> agent = Walker({-30, 5, 10}, {30, 0, 10});
    RunFor(8);
    EXPECT_THAT(agent->Position(), IsNear({4, 0, 10}, 0.05f));

    lane->Destroy();
    RunFrames(2);
    // Set while there is no area at all; the agent must keep the destination until one appears.
    agent->SetDestination({0, 0, 10});
    CreateFrom("WalkableArea: {size: [30, 30]}");
    RunFor(5);
    EXPECT_THAT(agent->Position(), IsNear({0, 0, 10}, 0.05f));
}

TEST_F(NavigationTest, AgentsFromOnePointKeepApartAndAllGetThere) {
    std::vector<Ref<NavigationAgent>> agents;
    for (int i = 0; i < 30; ++i) agents.push_back(Walker({0, 0, 30}, {0, 0, 2}));

    RunFor(5);
    for (const Ref<NavigationAgent>& a : agents) {
        for (const Ref<NavigationAgent>& b : agents) {
            // Agents of radius 0.4 touch at 0.8, so 0.7 allows for a slight squeeze.
            ASSERT_TRUE(a == b || glm::distance(a->Position(), b->Position()) > 0.7f);
        }
    }
    RunFor(15);
    for (const Ref<NavigationAgent>& agent : agents) EXPECT_LT(agent->Position().z, 6);
}

}  // namespace
}  // namespace Tests
