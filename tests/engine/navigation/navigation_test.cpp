/*
 * Walks agents over a small flat field and checks how paths, avoidance and rebuilding of the
 * navigation mesh behave. Most tests build the surface from Field, place agents with Send, step
 * the engine, and then measure positions. Build takes effect at once, whereas BuildAsync and
 * blockers need FinishBuilding before the new mesh can be relied on.
 */
#include <algorithm>
#include <functional>
#include <vector>

#include "engine/navigation/mesh/tile_builder.h"
#include "engine/navigation/navigation_agent.h"
#include "engine/navigation/navigation_blocker.h"
#include "engine/navigation/navigation_obstacle.h"
#include "engine/navigation/navigation_surface.h"
#include "engine/scene/scene_object.h"
#include "engine/time/background.h"
#include "tests/support/engine_test.h"

namespace tavo {
namespace {

// Horizontal distance from the goal below which a walker counts as having arrived.
constexpr float kArrived = 0.2f;

/// Four tiles of flat ground around the origin.
NavigationGeometry Field(std::vector<BlockedBox> boxes = {}) {
    NavigationGeometry geometry{.Boxes = std::move(boxes)};
    geometry.AddRectangle(Vector3(0), {28, 28});
    return geometry;
}

class NavigationTest : public test::EngineTest {
protected:
    static SceneObject& Place(Vector3 position) {
        return SceneObject::Create("Thing", [position](SceneObject& object) { object.SetPosition(position); });
    }

    // SetDestination accepts a goal that cannot be reached and refuses only when the agent itself
    // is off the mesh, so the expectation here is about the starting point. The outcome for the
    // goal shows later in GetPathState.
    static NavigationAgent& Send(Vector3 from, Vector3 to) {
        auto& agent = Place(from).Add<NavigationAgent>();
        EXPECT_TRUE(agent.SetDestination(to));
        return agent;
    }

    // Height is masked out, so only the distance along the ground counts. The agent must still
    // have a destination, also after it has arrived.
    static float WayLeft(const NavigationAgent& agent) {
        return glm::length((agent.Object().Position() - agent.Destination().value()) * Vector3(1, 0, 1));
    }

    /// The least that `measure` gives in any frame of those seconds.
    float LeastOver(int seconds, const std::function<float()>& measure) {
        // Measured once before the first step and then after each of 60 steps a second, so 6
        // seconds give 361 samples. A brief contact between two checks of the end state would
        // otherwise go unseen.
        float least = measure();
        for (int frame = 0; frame < seconds * 60; ++frame) {
            Step();
            least = std::min(least, measure());
        }
        return least;
    }

    void FinishBuilding() {
        // The result of a background build is taken over during a step, so waiting alone is not
        // enough. The body runs before the condition is tested, which lets a frame pass even if no
        // build is under way yet.
        do {
            EngineState<Background>().WaitUntilIdle();
            Step();
        } while (surface.IsBuilding());
    }

    // Initialised after the EngineTest base, and made anew for each test.
    NavigationSurface& surface = SceneObject::Create("Ground").Add<NavigationSurface>();
};

TEST_F(NavigationTest, AnAgentWalksRoundABoxAndStopsShortWhenAsked) {
    surface.Build(Field({{.Size = {4, 2, 4}}}));
    NavigationAgent& agent = Send({-6, 0, 0}, {6, 0, 0});
    agent.StoppingDistance = 1.5f;
    const float clearance = LeastOver(6, [&] {
        const Vector3 offset = glm::abs(agent.Object().Position());
        // The larger of the two offsets is 2 on the edge of the 4 by 4 box and smaller inside it.
        // A plain distance would not tell the sides from the corners.
        return std::max(offset.x, offset.z);
    });
    EXPECT_GE(clearance, 2);
    EXPECT_EQ(agent.GetPathState(), PathState::Complete);
    EXPECT_NEAR(WayLeft(agent), 1.5f, 0.1f);
}

TEST_F(NavigationTest, AgentsGetPastAnObstacleAndEachOther) {
    surface.Build(Field());
    const SceneObject& pillar = Place({0, 0, 5}).Add<NavigationObstacle>(1).Object();
    const NavigationAgent& walker = Send({-5, 0, 5}, {5, 0, 5});
    const NavigationAgent& east = Send({-5, 0, -5}, {5, 0, -5});
    const NavigationAgent& west = Send({5, 0, -5}, {-5, 0, -5});
    const float gap = LeastOver(5, [&] {
        // Both values are gaps between edges: the distance of the centres less both radii. A
        // negative gap is an overlap, of which up to 0.15 is tolerated.
        return std::min(glm::distance(walker.Object().Position(), pillar.Position()) - 1 - walker.Radius,
                        glm::distance(east.Object().Position(), west.Object().Position()) - 2 * east.Radius);
    });
    EXPECT_GT(gap, -0.15f);
    for (const NavigationAgent* agent : {&walker, &east, &west}) EXPECT_LT(WayLeft(*agent), kArrived);
}

TEST_F(NavigationTest, AWalledOffGoalGivesAPartialPathAndAFarOneNone) {
    // The wall is 40 long on a field of 28, so there is no way round its ends.
    surface.Build(Field({{.Size = {1, 2, 40}}}));
    const NavigationAgent& walled = Send({-4, 0, 0}, {4, 0, 0});
    const NavigationAgent& lost = Send({-4, 0, 4}, {500, 0, 0});
    StepSeconds(3);
    EXPECT_EQ(walled.GetPathState(), PathState::Partial);
    // The near face of the wall is at x = -0.5, and the agent halts a little before it.
    EXPECT_NEAR(walled.Object().Position().x, -1, 0.4f);
    EXPECT_EQ(lost.GetPathState(), PathState::Invalid);
    EXPECT_FALSE(Place({500, 0, 0}).Add<NavigationAgent>().SetDestination(Vector3(0)));
}

TEST_F(NavigationTest, TheOldMeshServesUntilTheLatestBackgroundBuildArrives) {
    // The search radius of 0.5 is less than the 1.5 from the centre of a box to its faces, so
    // ground beside the box cannot answer for it.
    const auto isWalkable = [this](float x) { return surface.NearestPoint({x, 0, 5}, 0.5f).has_value(); };
    surface.Build(Field());
    surface.BuildAsync(Field({{.Centre = {-5, 0, 5}, .Size = Vector3(3)}}));
    surface.BuildAsync(Field({{.Centre = {5, 0, 5}, .Size = Vector3(3)}}));
    EXPECT_TRUE(isWalkable(5));
    FinishBuilding();
    // The second request replaces the first, so the box at -5 never reaches the mesh.
    EXPECT_TRUE(isWalkable(-5));
    EXPECT_FALSE(isWalkable(5));

    surface.BuildAsync(Field());
    surface.Object().Destroy();
    Step();
    // FinishBuilding would read the surface, which is destroyed by now. The build that was under
    // way must end without putting its mesh back.
    EngineState<Background>().WaitUntilIdle();
    Step();
    EXPECT_FALSE(NearestNavigationPoint(Vector3(0), 5));
}

TEST_F(NavigationTest, OnlyTheTilesThatABoxTouchesAreRebuilt) {
    const NavigationGeometry field = Field();
    // With no earlier digests, all four tiles count as changed. Handing those digests back leaves
    // only the tile under the new box, at positive x and negative z.
    const TileChanges whole = BuildChangedTiles({}, field.Triangles, {}, {});
    EXPECT_EQ(whole.Tiles.size(), 4);
    const TileChanges change = BuildChangedTiles({}, field.Triangles, {{.Centre = {8, 0, -8}}}, whole.Digests);
    ASSERT_EQ(change.Tiles.size(), 1);
    EXPECT_EQ(change.Tiles[0].Place, TilePlace(0, -1));
}

TEST_F(NavigationTest, AWalkerGoesRoundABlockerThatAppearsOnItsWay) {
    surface.Build(Field());
    const NavigationAgent& agent = Send({-8, 0, 5}, {8, 0, 5});
    StepSeconds(0.5f);
    Place({0, 0, 5}).Add<NavigationBlocker>(Vector3(0), Vector3(4));
    FinishBuilding();
    // The blocker is 4 wide, so no point outside it is nearer than 2 to its centre.
    EXPECT_GE(LeastOver(7, [&] { return glm::distance(agent.Object().Position(), Vector3(0, 0, 5)); }), 2);
    EXPECT_LT(WayLeft(agent), kArrived);
}

TEST_F(NavigationTest, TwoHundredWalkersAllHaveAPathWithinAFifthOfASecond) {
    surface.Build(Field({{.Size = {6, 2, 2}}}));
    std::vector<NavigationAgent*> agents;
    for (int row = 0; row < 10; ++row) {
        for (int column = 0; column < 20; ++column) {
            // Starts cover x from -10 to 9 and z from 3 to 12. Each goal is the start mirrored
            // through the origin, so the whole crowd has to pass the box in the middle.
            const Vector3 start(column - 10, 0, row + 3);
            agents.push_back(&Send(start, -start));
        }
    }
    StepSeconds(0.2f);
    EXPECT_EQ(std::ranges::count_if(agents, &NavigationAgent::HasPath), 200);
}

}  // namespace
}  // namespace tavo
