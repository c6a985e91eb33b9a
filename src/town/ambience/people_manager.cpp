/*
 * Keeps a pool of walkers and sends them between building entrances. BuildingsUpdated gathers the
 * doors and the population, and its first call also makes the pool. From then on OnFrame starts a
 * check every CheckDelay seconds, which retires walkers that are done and sends others off, one
 * per frame. In every frame it also applies the cap from the settings and chooses who is animated.
 * An inactive walker is one that is free to be sent.
 */
#include "town/ambience/people_manager.h"

#include <algorithm>

#include "base/scene_helpers.h"
#include "core/hub/static_manager.h"
#include "core/settings/settings_manager.h"
#include "engine/animation/baked/instanced_animator.h"
#include "engine/core/random.h"
#include "engine/navigation/navigation_agent.h"
#include "engine/navigation/navigation_surface.h"
#include "engine/time/clock.h"

namespace tavo {
namespace {

constexpr float kWalkerPlaySpeed = 0.5f;
constexpr float kViewMargin = 0.05f;
constexpr float kArrivalDistance = 0.5f;
constexpr float kMeshSearchDistance = 100;

Vector3 OnWalkableGround(Vector3 point) {
    // With no walkable point in reach, the world's origin is used.
    return NearestNavigationPoint(point, kMeshSearchDistance).value_or(Vector3(0));
}

bool IsInView(Vector3 viewportPoint) {
    // The margin admits points from -0.05 to 1.05, so walkers just beyond the screen's edge are
    // animated before they come into sight. A point behind the camera is ruled out by z.
    const auto within = [](float value) { return value > -kViewMargin && value < 1 + kViewMargin; };
    return within(viewportPoint.x) && within(viewportPoint.y) && viewportPoint.z > 0;
}

}  // namespace

void PeopleManager::OnCreate() {
    InstancedManager::OnCreate();
    PeopleHolder = KeshServer::Utilities::GetChildByName(Object(), "People");
    if (!PeopleHolder) PeopleHolder = Object().AddChild("People");
}

void PeopleManager::BuildingsUpdated(const std::vector<SpawnedBuildingData>& buildings) {
    MainCamera = Camera::Main();
    // Each call replaces the earlier doors and count, so the caller must pass all the buildings,
    // not just new ones.
    Entrances.clear();
    Population = 0;
    for (const SpawnedBuildingData& building : buildings) {
        if (!building.SpawendObject) continue;
        const SceneObject* door =
            KeshServer::Utilities::GetChildByName(*building.SpawendObject, "NavMeshObjects/Entrance");
        // A building without a door still adds its civilians below; one without an object adds
        // nothing.
        if (door) Entrances.push_back(door->Position());
        const auto& record = building.OriginalBuildingData;
        if (record && record->Population) Population += record->Population->Civilians;
    }
    // The pool keeps the size it gets on the first call. Later calls change the doors and
    // Population, but make no more walkers.
    if (!std::exchange(hasPool_, true)) MakePool();
}

void PeopleManager::MakePool() {
    // With 500 civilians and a cap of 120, Population becomes 120 and so does the pool.
    if (MaxPeasants != kNoCap) Population = std::min<int64_t>(Population, MaxPeasants);
    const auto waitIndoors = [](SceneObject& walker) {
        // The agent stays off until SendOff has put the walker on walkable ground.
        if (auto* agent = walker.Get<NavigationAgent>()) agent->SetEnabled(false);
        if (auto* animator = walker.Get<InstancedAnimator>()) animator->PlaySpeed = kWalkerPlaySpeed;
        walker.SetActive(false);
    };
    for (int64_t i = 0; i < Population && !Peasants.empty(); ++i) {
        PeasantsPool.emplace_back(Random::Shared().Pick(Peasants).Instantiate(PeopleHolder.Get(), waitIndoors));
    }
    // This opens OnFrame, so it must come after the pool has been filled.
    CanCheckPeasants = EnablePeople;
}

int PeopleManager::WalkerCount() const {
    return static_cast<int>(std::ranges::count_if(PeasantsPool, [](const auto& walker) { return walker->IsActive(); }));
}

void PeopleManager::OnFrame() {
    if (!CanCheckPeasants) return;
    if (LastChecktime == -1 || Clock::Now() - LastChecktime >= CheckDelay) {
        LastChecktime = Clock::Now();
        StartRoutine(CheckPeasants());
    }
    CheckVisibility();
}

void PeopleManager::CheckVisibility() {
    // Read ahead of the camera test, so that the cap follows the settings even when there is no
    // camera.
    MaxPeasants = SettingsManager::Instance()->MaxPeople;
    // There is none while the town is hidden.
    if (!MainCamera) MainCamera = Camera::Main();
    if (!MainCamera) return;
    const Viewpoint eye = MainCamera->GetViewpoint();
    int walking = 0;
    int animated = 0;
    for (const Ref<SceneObject>& walker : PeasantsPool) {
        if (!walker->IsActive()) continue;
        // Counts in pool order: with a cap of 20, the twenty-first active walker and those after
        // it are put away at once.
        if (++walking > MaxPeasants) {
            walker->SetActive(false);
        } else if (auto* animator = walker->Get<InstancedAnimator>()) {
            // Walkers out of view use up none of the MaxVisiblePeasants places, since only enabled
            // animators are counted.
            animator->SetEnabled(animated < MaxVisiblePeasants && IsInView(eye.Project(walker->Position())));
            if (!animator->IsEnabled()) continue;
            animator->PlaySpeed = kWalkerPlaySpeed;
            ++animated;
        }
    }
}

bool PeopleManager::CanWalk() const {
    const StaticManager* hub = StaticManager::Existing();
    // Two entrances are the least that give a walker somewhere else to go.
    return !(hub && hub->InArena) && Entrances.size() >= 2;
}

StepRoutine PeopleManager::CheckPeasants() {
    if (!CanWalk()) co_return;
    for (const Ref<SceneObject>& walker : KeshServer::Utilities::GetAllActive(PeasantsPool)) RetireIfDone(*walker);

    const int walking = WalkerCount();
    // One check sends at most one walker per entrance, so a large pool leaves home over several
    // checks. The count of walkers is taken once, before the loop.
    for (size_t i = 0; i < Entrances.size() && walking < Population; ++i) {
        const Ref walker = KeshServer::Utilities::GetFirstAvailable(PeasantsPool);
        if (!walker) break;
        co_await NextFrame();
        // The wait may have let the hub enter the arena or other walkers set out, so both are
        // looked at afresh. By now CheckVisibility has replaced kNoCap with the setting; a cap of
        // -1 would end the loop here.
        if (!CanWalk() || WalkerCount() >= MaxPeasants) break;
        // An overlapping check may have sent it off meanwhile.
        if (!walker->IsActiveSelf()) SendOff(*walker);
    }
}

void PeopleManager::RetireIfDone(SceneObject& walker) {
    auto* agent = walker.Get<NavigationAgent>();
    if (!agent) return;
    if (!agent->IsOnMesh()) return walker.SetActive(false);

    const auto before = PeasantPositions.find(&walker);
    // A walker without a recorded position counts as moving, so being stuck takes two checks to
    // show: one to record the place and one to find it unchanged.
    const bool moved = before == PeasantPositions.end() || before->second != walker.Position();
    const bool arrived = agent->HasPath() && agent->RemainingDistance() <= kArrivalDistance;
    if (moved && !arrived) {
        PeasantPositions[&walker] = walker.Position();
        // A walker still on the move is put away too if its path cannot be completed.
        if (agent->GetPathState() != PathState::Complete) walker.SetActive(false);
    } else {
        agent->SetStopped(true);
        walker.SetActive(false);
    }
}

void PeopleManager::SendOff(SceneObject& walker) {
    const Vector3 door = Random::Shared().Pick(Entrances);
    const Vector3 start = OnWalkableGround(door);
    // The door itself is passed along with the ground point, because DrawDestination finds the
    // start among the entrances by exact equality.
    const std::optional<Vector3> destination = DrawDestination(door, start);
    if (!destination) return;

    // Where it stood on its last walk says nothing of whether it is stuck on this one.
    PeasantPositions.erase(&walker);
    // The position is set before the agent is enabled, so the agent starts on walkable ground, and
    // the destination comes last.
    walker.SetPosition(start);
    walker.SetActive(true);
    if (auto* agent = walker.Get<NavigationAgent>()) {
        agent->SetEnabled(true);
        agent->SetDestination(OnWalkableGround(*destination));
    }
}

std::optional<Vector3> PeopleManager::DrawDestination(Vector3 start, Vector3 walkerPosition) {
    // Clamping allows for fewer entrances than NearestHouses: with 4 doors and a limit of 10, all
    // 4 are taken. The sort reorders Entrances in place without moving its storage, so this
    // iterator still marks the end of the nearest ones.
    const auto nearest = Entrances.begin() + std::clamp<ptrdiff_t>(NearestHouses, 0, std::ssize(Entrances));
    std::ranges::sort(Entrances, {}, [=](Vector3 door) { return glm::distance(door, walkerPosition); });
    std::vector<Vector3> others(Entrances.begin(), nearest);
    // The start is normally among the nearest itself, so a limit of 10 then leaves 9 doors to draw
    // from.
    std::erase(others, start);
    return others.empty() ? std::nullopt : std::optional(Random::Shared().Pick(others));
}

}  // namespace tavo
