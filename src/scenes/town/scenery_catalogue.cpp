/*
 * Reads the kinds of scenery from their asset, each with a template, a habitat, a chance and a
 * scale, and supplies the crags of a peak. Scenery made here gets no collider and no navigation
 * blocker, just drawing settings on its renderers; the peak is the one that gets a collider.
 */
#include "scenes/town/scenery_catalogue.h"

#include "engine/json/data_node.h"
#include "engine/models/model.h"
#include "engine/physics/collider.h"
#include "engine/render/components/mesh_renderer.h"
#include "scenes/town/object_catalogues.h"

namespace tavo {
namespace {

ObjectTemplate SceneryTemplate(const DataNode& entry) {
    const TownModel look = ReadTownModel(entry, entry);
    // Read outside the closure, so a bad value shows up while loading and not at a spawn. Without
    // a limit the distance is infinite, and the kind is drawn however far away it is.
    const float seenWithin = entry.Get("seenWithin", std::numeric_limits<float>::infinity());
    const ShadowCasting shadows = entry.Get("shadow", true) ? ShadowCasting::On : ShadowCasting::Off;
    return {look.Name, [=](SceneObject& object) {
                look.Load().AddTo(object);
                for (MeshRenderer* renderer : object.GetAllInChildren<MeshRenderer>()) {
                    renderer->SetDistanceRange(0, seenWithin);
                    renderer->SetShadows(shadows);
                }
            }};
}

}  // namespace

std::vector<SceneryKind> LoadScenery() {
    std::vector<SceneryKind> kinds;
    for (const DataNode& entry : DataNode::LoadAsset("town/scenery.json")["scenery"].Items()) {
        entry.AllowOnly({"model", "with", "on", "chance", "scale", "seenWithin", "shadow"});
        // Only these five words are accepted, so a new habitat needs its word here too.
        const auto habitat = entry["on"].AsOneOf<Habitat>({{"shallows", Habitat::Shallows}, {"lake", Habitat::Lake},
            {"beach", Habitat::Beach}, {"meadow", Habitat::Meadow}, {"slope", Habitat::Slope}});
        kinds.push_back({SceneryTemplate(entry), habitat, entry["chance"].As<float>(), entry.Get("scale", Vector2(1))});
    }
    return kinds;
}

ObjectTemplate PeakTemplate() {
    return {"Peak", [](SceneObject& object) {
                const Model peak = LoadModel("scenery/peak");
                peak.AddTo(object);
                // Uses the model's root mesh itself, so the collider follows the crags where a box
                // would also fill the air around them.
                object.Add<MeshCollider>(peak.RootMesh());
            }};
}

}  // namespace tavo
