/*
 * Makes templates for buildings, quest objects and trees; each closure owns a TownModel and loads
 * it when an object is spawned. Buildings and quest objects share AddModelParts, which adds the
 * model, its tap box, its turning parts and its place in navigation. A building then gathers the
 * renderers that can be painted, and only afterwards receives its dressing. Trees take a simpler
 * path, with a round obstacle and a crown handed to TreeGrowth.
 */
#include "scenes/town/object_templates.h"

#include "base/scene_helpers.h"
#include "engine/input/selectable.h"
#include "engine/navigation/navigation_blocker.h"
#include "engine/navigation/navigation_obstacle.h"
#include "engine/physics/collider.h"
#include "scenes/town/ambience/dressing.h"
#include "town/buildings/buildings_behaviour.h"
#include "town/buildings/distant_building.h"
#include "town/buildings/turning_part.h"
#include "town/quests/quest_placement_behaviour.h"
#include "town/trees/tree_growth.h"

namespace tavo {
namespace {

/// Of a model's box, the share that a tap hits and that townsfolk walk around; the rest is eaves, chimneys and bushes.
constexpr Vector3 kSolidShare{0.8f, 0.85f, 0.8f};
/// Pavements and flower beds are small on screen from anywhere, but together they make the streets.
constexpr float kFineDistance = 48;
/// Townsfolk keep this far from a trunk, which clears the lowest branches.
constexpr float kTreeRadius = 0.4f;

/// Adds the child "Parts" with the model, solid to taps and to townsfolk.
SceneObject& AddModelParts(SceneObject& object, const TownModel& look) {
    const Model model = look.Load();
    SceneObject& parts = object.AddChild("Parts");
    model.AddTo(parts);
    // Reaches only the model's own renderers, as lamps, kerbs and foundations are added by the
    // callers later.
    for (MeshRenderer* renderer : parts.GetAllInChildren<MeshRenderer>()) renderer->SetFineDistance(kFineDistance);
    for (const auto& [name, speed] : look.Turning) {
        // A name that matches no node of the model is passed over without an error.
        if (SceneObject* part = KeshServer::Utilities::GetChildByName(parts, name)) part->Add<TurningPart>(speed);
    }

    const Bounds& bounds = model.LocalBounds();
    const Vector3 size = bounds.Size() * kSolidShare;
    // Keeps the shrunken box on the model's base, so height is lost only at the top. A model 4
    // wide, 4 high and 4 deep with its base at 0 gets a box of 3.2 by 3.4 by 3.2, centred at a
    // height of 1.7.
    const Vector3 centre(bounds.Centre().x, bounds.Min.y + size.y / 2, bounds.Centre().z);
    parts.Add<BoxCollider>(size, centre);

    SceneObject* entrance = KeshServer::Utilities::GetChildByName(parts, "Entrance");
    // Added even when nothing blocks, since the door is found by its path through this holder.
    SceneObject& navigation = parts.AddChild("NavMeshObjects");
    if (entrance) entrance->SetParent(&navigation);
    // A walkable model still has the collider above and can be tapped; it just leaves townsfolk
    // free to cross it.
    if (!look.Walkable) navigation.Add<NavigationBlocker>(centre, size);
    return parts;
}

std::vector<BuildingsBehaviour::ColorMatcher> MatchersOf(const SceneObject& parts, int materialIndex) {
    // A model without the material has a negative index and gets no matcher. Otherwise one matcher
    // covers all renderers below `parts`, inactive ones included, under the same material index.
    if (materialIndex < 0) return {};
    BuildingsBehaviour::ColorMatcher matcher{.MaterialIndex = materialIndex};
    for (MeshRenderer* renderer : parts.GetAllInChildren<MeshRenderer>(Search::IncludeInactive)) {
        matcher.Renderers.emplace_back(renderer);
    }
    return {matcher};
}

/// Comes after the matchers are made, since none of this is to be painted.
void DressBuilding(SceneObject& object, SceneObject& parts, const TownModel& look) {
    AddHearthAndLamps(parts, look.Load());
    if (look.Foundation) AddFoundation(parts, *look.Foundation);
    if (look.Walkable) {
        AddKerbs(parts);
    } else {
        auto& billboard = object.Add<DistantBuilding>();
        billboard.Source = parts.Get<MeshRenderer>();
        // The same constant as the renderers' fine distance in AddModelParts, so the two stay
        // equal when it is changed.
        billboard.MinDistance = kFineDistance;
    }
}

ObjectTemplate ScaffoldAround(const Bounds& building, const std::string& scaffold) {
    // In steps of a quarter, so that buildings of much the same size share one mesh.
    const Vector3 size = glm::round(glm::max(-building.Min, building.Max) * Vector3(2, 1, 2) * 4.0f) / 4.0f;
    return {"Scaffold",
        [=](SceneObject& object) { LoadModel(scaffold, {{"w", size.x}, {"d", size.z}, {"h", size.y}}).AddTo(object); }};
}

}  // namespace

ObjectTemplate BuildingTemplate(TownModel look, std::string scaffold) {
    // Copied before `look` is moved into the closure, after which its own Name can no longer be
    // relied on.
    const std::string name = look.Name;
    return {name, [look = std::move(look), scaffold = std::move(scaffold)](SceneObject& object) {
                const Model model = look.Load();
                SceneObject& parts = AddModelParts(object, look);
                auto& building = object.Add<BuildingsBehaviour>();
                building.PartsHolder = parts;
                // Measured from the model's full bounds, not from the smaller box that takes the
                // taps, so that eaves and chimneys count too.
                building.UnderConstructionPrefb = ScaffoldAround(model.LocalBounds(), scaffold);
                building.RoofMatchers = MatchersOf(parts, model.MaterialIndex("roof"));
                building.WallMatchers = MatchersOf(parts, model.MaterialIndex("walls"));
                DressBuilding(object, parts, look);

                auto& selectable = object.Add<Selectable>();
                selectable.Selected.Add(building, &BuildingsBehaviour::OnSelect);
                selectable.Deselected.Add(building, &BuildingsBehaviour::OnDeselect);
            }};
}

ObjectTemplate QuestObjectTemplate(TownModel look) {
    const std::string name = look.Name;
    return {name, [look = std::move(look)](SceneObject& object) {
                AddHearthAndLamps(AddModelParts(object, look), look.Load());
                auto& quest = object.Add<QuestPlacementBehaviour>();
                auto& selectable = object.Add<Selectable>();
                selectable.Selected.Add(quest, &QuestPlacementBehaviour::OnSelected);
                selectable.Deselected.Add(quest, &QuestPlacementBehaviour::OnDeselected);
            }};
}

ObjectTemplate TreeTemplate(TownModel look) {
    const std::string name = look.Name;
    return {name, [look = std::move(look)](SceneObject& object) {
                // Sits on the tree's root while only the crown below it is scaled, so the radius
                // does not depend on how far the tree has grown.
                object.Add<NavigationObstacle>(kTreeRadius);
                auto& growth = object.Add<TreeGrowth>();
                growth.Crown = look.Load().Instantiate(&object);
                // The crown starts at a twentieth of its size; the scales meant for the grown tree
                // are passed to TreeGrowth below.
                growth.Crown->SetLocalScale(Vector3(0.05f));
                growth.MinScale = 0.75f;
                growth.MaxScale = 1.15f;
                growth.Stray = 0.15f;
                growth.Seconds = 0.45f;
            }};
}

}  // namespace tavo
