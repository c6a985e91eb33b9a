/*
 * Reads a recipe into a tree of EffectPart once, then builds scene objects from that tree whenever
 * the template is used. Palette and delay pass down from each part to its inner parts. Goals are
 * checked after the whole tree is read, because a part may name one that comes later.
 */
#include "engine/effects/effect_recipe.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "engine/effects/recipe/visual_reader.h"
#include "engine/models/model.h"
#include "engine/scene/engine.h"

namespace tavo {
namespace {

/// Deeper than this, a preset has itself among its parts.
constexpr int kMaxPartDepth = 8;

// Holds the shared presets and palettes beside the effects loaded so far.
struct EffectLibrary {
    DataNode Presets = DataNode::LoadAsset("effects/presets.json");
    DataNode Palettes = DataNode::LoadAsset("effects/palettes.json");
    std::map<std::string, ObjectTemplate, std::less<>> Effects;
};

/// One scene object of an effect.
struct EffectPart {
    std::string Name = "Part";
    Vector3 Position{0};
    Vector3 Turn{0};
    float Scale = 1;
    // May be empty, for a part that only carries a model or groups other parts.
    VisualMaker Visual;
    std::optional<Model> Solid;
    std::optional<DataNode> Goal;  ///< The name of one of the effect's outermost parts.
    std::vector<EffectPart> Parts;
};

// `setting` arrives as a copy of the outer part's. A palette replaces the inherited one, while
// delays add up: 0.25 inside a part with 0.5 starts at 0.75. Sibling parts do not affect each
// other.
PartSetting ReadSetting(PartFields& fields, PartSetting setting) {
    if (const std::optional<DataNode> name = fields.Find("palette")) {
        const std::optional<DataNode> palette = EngineState<EffectLibrary>().Palettes.Find(name->As<std::string>());
        if (!palette) name->Fail("unknown palette \"" + name->As<std::string>() + "\"");
        setting.Palette = *palette;
    }
    if (const std::optional<DataNode> delay = fields.Find("delay")) setting.Delay += delay->As<float>();
    return setting;
}

EffectPart ReadEffectPart(const DataNode& source, const PartSetting& outer, int depth) {
    // The root has depth 0, so eight levels are allowed. The check comes before anything is read,
    // which ends the recursion of a preset that contains itself.
    if (depth == kMaxPartDepth) source.Fail("the parts are nested too deeply");
    PartFields fields(source, EngineState<EffectLibrary>().Presets);
    const PartSetting setting = ReadSetting(fields, outer);
    EffectPart part{.Visual = ReadVisual(fields, setting)};
    // A goal is only looked up for a part with a visual; on any other part it stays unread when
    // RefuseUnread is called.
    if (part.Visual) part.Goal = fields.Find("goal");
    if (const std::optional<DataNode> model = fields.Find("model")) part.Solid = LoadModel(model->As<std::string>());
    // The root is named and placed by whoever shows the effect.
    if (depth > 0) {
        fields.Read("name", part.Name);
        fields.Read("at", part.Position);
        fields.Read("turn", part.Turn);
        fields.Read("scale", part.Scale);
    }
    for (const DataNode& inner : fields.Gather("parts"))
        part.Parts.push_back(ReadEffectPart(inner, setting, depth + 1));
    // Has to follow every lookup above, since a field not yet asked for would still count as
    // unread.
    fields.RefuseUnread();
    return part;
}

// Only the root's direct parts count as goals, however deep the part that names one. Checking here
// reports a wrong name when the recipe is read, not when the effect is shown.
void CheckGoals(const EffectPart& part, const EffectPart& root) {
    if (part.Goal && std::ranges::count(root.Parts, part.Goal->As<std::string>(), &EffectPart::Name) == 0) {
        part.Goal->Fail("the effect has no part of that name");
    }
    for (const EffectPart& inner : part.Parts) CheckGoals(inner, root);
}

/// All of a part's children exist before any is filled, so that a goal can be found from anywhere.
void FillEffectPart(const EffectPart& part, SceneObject& object, const SceneObject& root) {
    std::vector<SceneObject*> children;
    for (const EffectPart& inner : part.Parts) {
        children.push_back(&object.AddChild(inner.Name));
        children.back()->SetLocal(inner.Position, FromEuler(inner.Turn), Vector3(inner.Scale));
    }
    if (part.Solid) part.Solid->AddTo(object);
    // The search starts at the effect's root, whose direct children were all added before the
    // first recursive call.
    if (part.Visual) part.Visual(object).Goal = part.Goal ? root.Find(part.Goal->As<std::string>()) : nullptr;
    for (size_t i = 0; i < children.size(); ++i) FillEffectPart(part.Parts[i], *children[i], root);
}

}  // namespace

ObjectTemplate LoadEffect(std::string_view name) {
    ObjectTemplate& effect = EngineState<EffectLibrary>().Effects[std::string(name)];
    // The lookup adds an empty template for a new name. If reading throws, the entry stays empty
    // and the next call tries again.
    if (!effect) {
        const DataNode recipe = DataNode::LoadAsset(fmt::format("effects/{}.json", name));
        // A name may contain folders: "fire/spark" reads effects/fire/spark.json and is named
        // "spark".
        effect = ReadEffect(recipe, std::filesystem::path(name).filename());
    }
    return effect;
}

ObjectTemplate ReadEffect(const DataNode& recipe, std::string name) {
    EffectPart root = ReadEffectPart(recipe, {EngineState<EffectLibrary>().Palettes["plain"]}, 0);
    CheckGoals(root, root);
    // The template owns the parsed tree, so building another instance reads no recipe again. The
    // object being filled is also the root in which goals are sought.
    return {std::move(name), [root = std::move(root)](SceneObject& object) { FillEffectPart(root, object, object); }};
}

}  // namespace tavo
