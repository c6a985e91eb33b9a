/*
 * Checks the townspeople who walk from door to door. Settle hands the manager a list of houses,
 * from which it takes the doors, the population and the size of its pool of walkers. Regular
 * checks then send walkers out from the doors, one a frame, and retire those who are stuck; a
 * walker who arrives goes back to the pool. CheckNow brings the next check forward.
 */
#include "town/ambience/people_manager.h"

#include "core/hub/static_manager.h"
#include "core/settings/settings_manager.h"
#include "engine/animation/baked/instanced_animator.h"
#include "engine/navigation/navigation_agent.h"
#include "engine/navigation/navigation_blocker.h"
#include "engine/navigation/navigation_surface.h"
#include "tests/support/engine_test.h"

namespace tavo {
namespace {

/// A square of 60 by 60 around the origin, with a block of 4 by 4 in its middle.
class TownSquare : public test::EngineTest {
protected:
    // Half the side of the block, so its edges lie at -2 and 2 on both axes.
    static constexpr float kBlockReach = 2;

    TownSquare() {
        ground.Add<NavigationBlocker>(Vector3(0), Vector3(kBlockReach * 2));
        NavigationGeometry floor;
        floor.AddRectangle(Vector3(0), {60, 60});
        ground.Add<NavigationSurface>().Build(std::move(floor));

        SettingsManager::Instance();
        // The settings get their first frame before MaxPeople is set, so their start cannot
        // overwrite it. The value is far above the crowds used here, which leaves the limit to the
        // pool.
        Step();
        SettingsManager::Instance()->MaxPeople = 1000;
        people.EnablePeople = true;
        people.Peasants.emplace_back("Walker", [](SceneObject& walker) {
            walker.Add<NavigationAgent>(AgentSettings{.Speed = 1, .Radius = 0.18f});
            walker.Add<InstancedAnimator>();
        });
    }

    /// A house at each door; all the civilians live in the first.
    void Settle(const std::vector<Vector3>& doors, int civilians) {
        std::vector<SpawnedBuildingData> houses;
        for (const Vector3& door : doors) {
            SceneObject& house = ground.AddChild("House");
            // The door is looked up under these child names, and its position is given in world
            // terms.
            house.AddChild("NavMeshObjects").AddChild("Entrance").SetPosition(door);
            houses.push_back(
                {.SpawendObject = house, .OriginalBuildingData = std::make_shared<KeshServer::Building>()});
        }
        // Needs at least one door, since the first house takes the whole population.
        houses[0].OriginalBuildingData->Population = std::make_shared<KeshServer::PopulationInfo>();
        houses[0].OriginalBuildingData->Population->Civilians = civilians;
        people.BuildingsUpdated(houses);
    }

    static std::vector<Vector3> RingOfDoors(int count) {
        std::vector<Vector3> doors;
        for (int i = 0; i < count; ++i) {
            // Spreads the doors evenly on a circle of radius 25, inside the ground's reach of 30.
            // Four doors come at 0, 90, 180 and 270 degrees.
            doors.push_back(FromEuler({0, 360.0f * static_cast<float>(i) / static_cast<float>(count), 0}) *
                            Vector3(0, 0, 25));
        }
        return doors;
    }

    void CheckNow() {
        // Setting the last check to before the start of time makes the next one due in the coming
        // frame.
        people.LastChecktime = -1;
        Step();
    }

    SceneObject& Walker(size_t index = 0) const { return *people.PeasantsPool.at(index); }

    PeopleManager& people = *PeopleManager::Instance();
    SceneObject& ground = people.Object().AddChild("Ground");
};

TEST_F(TownSquare, AWalkerGoesRoundTheBlockToTheOtherDoorAndIsRetiredThere) {
    Settle({{-4, 0, 0}, {4, 0, 0}}, 1);
    Step(2);
    ASSERT_TRUE(Walker().IsActive());
    const float start = Walker().Position().x;
    EXPECT_NEAR(std::abs(start), 4, 0.1f);

    // The limit on frames keeps a walker who never arrives from hanging the test.
    for (int frame = 0; frame < 20 * 60 && Walker().IsActive(); ++frame) {
        const Vector3 place = glm::abs(Walker().Position());
        // Outside the block at least one of the two distances from the middle is 2 or more. A
        // straight line between the doors would pass through 0.
        ASSERT_GE(std::max(place.x, place.z), kBlockReach);
        Step();
    }
    EXPECT_FALSE(Walker().IsActive());
    EXPECT_NEAR(Walker().Position().x, -start, 0.5f);

    Step(2);
    // With a single walker in the pool, seeing it active again means that it was reused for a new
    // walk.
    EXPECT_TRUE(Walker().IsActive());
}

TEST_F(TownSquare, ACheckStartsOneWalkerAFrameAndOneForEachDoorUntilThePoolIsEmpty) {
    Settle(RingOfDoors(12), 30);
    Step(6);
    // The first of the six frames starts nobody; the other five start one walker each.
    EXPECT_EQ(people.WalkerCount(), 5);
    // Each check sends one walker from each of the 12 doors, so 12 and then 24 are out. The third
    // finds just 6 of the 30 left.
    for (const int walking : {12, 24, 30}) {
        Step(20);
        EXPECT_EQ(people.WalkerCount(), walking);
        CheckNow();
    }
}

TEST_F(TownSquare, ThePoolIsMadeOnceAndNoLargerThanItsCap) {
    people.MaxPeasants = 7;
    Settle(RingOfDoors(3), 50'000);
    // The second call replaces the population and the doors, but the pool of 7 from the first
    // stays although 3 people would need fewer.
    Settle(RingOfDoors(2), 3);
    EXPECT_EQ(people.PeasantsPool.size(), 7u);
    EXPECT_EQ(people.Population, 3);
    EXPECT_EQ(people.Entrances.size(), 2u);
}

TEST_F(TownSquare, NobodyStartsWithNowhereToGoOrFromTheArena) {
    const Vector3 door(5, 0, 5);
    // One door, and then three houses that share the same spot: either way there is no other place
    // to walk to.
    for (const auto& doors : {std::vector{door}, std::vector(3, door)}) {
        Settle(doors, 4);
        CheckNow();
        Step(10);
        EXPECT_EQ(people.WalkerCount(), 0);
    }

    // Switched off first, so that the manager's own frames leave InArena as the test sets it.
    StaticManager::Instance()->SetEnabled(false);
    StaticManager::Instance()->InArena = true;
    Settle(RingOfDoors(4), 4);
    CheckNow();
    Step(10);
    EXPECT_EQ(people.WalkerCount(), 0);
}

TEST_F(TownSquare, OneWhoHasNotMovedSinceTheLastCheckIsRetired) {
    Settle(RingOfDoors(2), 1);
    Step(30);
    Walker().Get<NavigationAgent>()->SetStopped(true);
    // The walker moved before it was stopped, so this check still finds a new place and notes it.
    // The next finds the same place and retires the walker.
    CheckNow();
    EXPECT_TRUE(Walker().IsActive());
    CheckNow();
    EXPECT_FALSE(Walker().IsActive());
}

TEST_F(TownSquare, ManySentOffAtOnceAreAllUnderWayLongBeforeTheyCouldCountAsStuck) {
    constexpr int kCrowd = 200;
    Settle(RingOfDoors(kCrowd), kCrowd);
    // One start a frame, and one frame more because the first starts nobody.
    Step(kCrowd + 1);
    ASSERT_EQ(people.WalkerCount(), kCrowd);
    for (const Ref<SceneObject>& walker : people.PeasantsPool) {
        walker->Get<NavigationAgent>()->ResetPath();
        // The opposite point lies more than 40 units away, so at speed 1 nobody can arrive, and so
        // be retired, within the second that follows.
        walker->Get<NavigationAgent>()->SetDestination(-walker->Position());
    }
    // Notes where everyone stands in the frame after 200 new paths were asked for at once. A
    // walker whose path took more than the next second would be found on the same spot and
    // retired.
    CheckNow();
    StepSeconds(1);
    CheckNow();
    EXPECT_EQ(people.WalkerCount(), kCrowd);
}

}  // namespace
}  // namespace tavo
