/*
 * Loads a model beneath a new "Set" object, then walks the finished tree to light its flames.
 */
#include "scenes/arena/arena_set.h"

#include "engine/effects/effect_recipe.h"
#include "engine/models/model.h"
#include "engine/scene/scene.h"

namespace tavo {
namespace {

constexpr float kBrazierScale = 1.6f;

void Kindle(SceneObject& object) {
    // Children come first, so the walk does not enter the flame added below.
    for (SceneObject* child : object.Children()) Kindle(*child);
    if (!object.Name().starts_with("Fire")) return;
    SceneObject& flame = LoadEffect("torch_fire").Instantiate(&object);
    // Nodes named "FireTorch..." keep the effect's own size.
    if (!object.Name().starts_with("FireTorch")) flame.SetLocalScale(Vector3(kBrazierScale));
}

}  // namespace

SceneObject& AddArenaSet(Scene& scene, std::string_view name) {
    SceneObject& set = scene.AddObject("Set");
    LoadModel(name).AddTo(set);
    Kindle(set);
    return set;
}

}  // namespace tavo
