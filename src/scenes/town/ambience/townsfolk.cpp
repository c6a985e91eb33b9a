/*
 * Turns a list of people in a JSON asset into templates for animated strollers. The costly work
 * happens once, while loading: each entry is read, matched to a mesh shared by everyone of the
 * same model, and given its own tinted copies of that model's materials. A template keeps the
 * results in its closure, so the walkers spawned from it share one mesh and one set of materials.
 */
#include "scenes/town/ambience/townsfolk.h"

#include <map>

#include "engine/animation/baked/instanced_animator.h"
#include "engine/core/random.h"
#include "engine/json/data_node.h"
#include "engine/models/model.h"
#include "town/ambience/stroller.h"

namespace tavo {
namespace {

constexpr AgentSettings kStroll{.Speed = 0.85f, .Acceleration = 6, .TurnSpeed = 420, .Radius = 0.18f};
/// A little larger than the doors would have them, or they would be lost on a phone's screen.
constexpr float kWalkerScale = 1.15f;
constexpr float kWalkerFineDistance = 46;

// Copies each material before tinting it, since the model hands out shared pointers and a colour
// set through them would show wherever else they are used. A negative index means that the model
// lacks the slot, which is reported against the person's entry.
std::vector<MaterialPtr> DressedAs(const Model& model, const DataNode& person) {
    std::vector<MaterialPtr> materials;
    for (const MaterialPtr& material : model.Materials()) materials.push_back(std::make_shared<Material>(*material));
    for (const char* slot : {"clothes", "hair", "skin"}) {
        const int index = model.MaterialIndex(slot);
        if (index < 0) person[slot].Fail("the model has no such material");
        materials[index]->SetColor("_Base_color", person[slot].As<Color>());
    }
    return materials;
}

ObjectTemplate WalkerTemplate(const DataNode& person, const Model& model, MeshPtr mesh, std::string walk) {
    AgentSettings gait = kStroll;
    // Pace multiplies the common speed: 1.2 gives 0.85 * 1.2 = 1.02. Acceleration and turning stay
    // the same for everyone.
    gait.Speed *= person.Get("pace", 1.0f);
    const float size = person.Get("size", 1.0f) * kWalkerScale;
    return {"Walker",
        [=, mesh = std::move(mesh), walk = std::move(walk), materials = DressedAs(model, person)](SceneObject& walker) {
            SceneObject& figure = walker.AddChild("Figure");
            // The figure starts at scale zero; the size it is meant to have goes to the stroller
            // below instead.
            figure.SetLocalScale(Vector3(0));
            auto& animator = walker.Add<InstancedAnimator>();
            animator.Target = figure.Add<MeshRenderer>(mesh, materials);
            animator.Target->SetFineDistance(kWalkerFineDistance);
            animator.Animation = walk;
            // A random phase keeps walkers that share one animation from stepping in unison.
            animator.Phase = Random::Shared().Value();

            auto& stroller = walker.Add<Stroller>();
            stroller.Agent = walker.Add<NavigationAgent>(gait);
            stroller.Figure = figure;
            stroller.Size = size;
        }};
}

}  // namespace

std::vector<ObjectTemplate> LoadTownsfolk() {
    const DataNode file = DataNode::LoadAsset("town/townsfolk.json");
    const MeshPtr distant = LoadModel(file["distant"].As<std::string>()).RootMesh();
    std::map<std::string, std::shared_ptr<Mesh>> meshes;
    std::vector<ObjectTemplate> walkers;
    for (const DataNode& person : file["townsfolk"].Items()) {
        person.AllowOnly({"model", "clothes", "hair", "skin", "size", "pace"});
        const Model model = LoadModel(person["model"].As<std::string>());
        // The first person with a given model finds a null entry and fills it through this
        // reference; later ones reuse that mesh.
        std::shared_ptr<Mesh>& mesh = meshes[model.Name()];
        if (!mesh) {
            // Copies the mesh data because `Coarse` is set on the result, and the model's own mesh
            // should not change.
            mesh = std::make_shared<Mesh>(model.RootMesh()->Data());
            mesh->Coarse = distant;
        }
        walkers.push_back(WalkerTemplate(person, model, mesh, file["walk"].As<std::string>()));
    }
    return walkers;
}

}  // namespace tavo
