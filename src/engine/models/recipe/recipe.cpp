/*
 * Loads model files, merges the ones they use into a single Recipe and makes materials from its
 * entries. Use goes through the used files first and adds the file's own entries last, so the file
 * that uses another has the final say. Loaded files and textures stay in the engine's state and
 * are shared by later calls.
 */
#include "engine/models/recipe/recipe.h"

#include <algorithm>
#include <map>

#include <fmt/format.h>

#include "engine/render/picture_formats.h"
#include "engine/scene/engine.h"

namespace tavo {
namespace {

struct RecipeFiles {
    std::map<std::string, DataNode, std::less<>> ByName;
    std::map<std::string, TexturePtr> Textures;
};

void MergeEntries(std::vector<DataNode>& entries, const std::vector<DataNode>& added) {
    for (const DataNode& entry : added) {
        // A match is replaced whole and in its old position, its fields are not merged: [a, b]
        // with [b', c] added gives [a, b', c]. The order matters, as bones need their parents
        // before them and material slots are numbered by it.
        const auto old = std::ranges::find(entries, entry.Key(), &DataNode::Key);
        if (old == entries.end()) {
            entries.push_back(entry);
        } else {
            *old = entry;
        }
    }
}

TexturePtr SharedTexture(const std::string& name) {
    // The lookup creates an empty entry. If loading throws, the entry stays empty and the next
    // call tries again.
    TexturePtr& texture = EngineState<RecipeFiles>().Textures[name];
    if (!texture) texture = std::make_shared<Texture>(LoadSvg(name), Sampling{.Repeat = true, .Mipmaps = true});
    return texture;
}

}  // namespace

DataNode LoadRecipeFile(std::string_view name) {
    auto& files = EngineState<RecipeFiles>().ByName;
    if (const auto found = files.find(name); found != files.end()) return found->second;
    return files.emplace(name, DataNode::LoadAsset(fmt::format("models/{}.json", name))).first->second;
}

void Recipe::Use(const DataNode& file, int depth) {
    file.AllowOnly({"shapes", "use", "params", "parts", "materials", "bones", "ground", "glow", "coarse"});
    for (const DataNode& name : file.Items("use")) {
        // A ring is noticed by its depth, not by its names, so a very long chain without a ring is
        // refused as well.
        if (depth > kMaxRecipeDepth) name.Fail("files use each other in a ring");
        Use(LoadRecipeFile(name.As<std::string>()), depth + 1);
    }
    MergeEntries(Parameters, file.Items("params"));
    MergeEntries(Parts, file.Items("parts"));
    MergeEntries(Materials, file.Items("materials"));
    MergeEntries(Bones, file.Items("bones"));
    if (file.Has("ground")) Ground = file["ground"];
    // With the present value as the fallback, a file that does not mention the field keeps what a
    // used file set.
    Glow = file.Get("glow", Glow);
    HasCoarseTwin = file.Get("coarse", HasCoarseTwin);
}

void SetDefaults(Scope& scope, const std::vector<DataNode>& parameters) {
    for (const DataNode& parameter : parameters) {
        // Only the scope's own values count; a parameter of the same name further out does not
        // replace the default. Each default is set before the next is read, so a later one may
        // build on it, as "height": "width*2" does after "width".
        if (!scope.HasOwn(parameter.Key())) scope.Set(parameter.Key(), scope.Value(parameter));
    }
}

MaterialPtr ReadMaterial(const DataNode& slot, const Scope& scope) {
    slot.AllowOnly({"base", "detail", "blend", "opacity", "shader", "texture", "onTop"});
    auto material = std::make_shared<Material>(slot.Get<std::string>("shader", "standard"));
    material->Name = slot.Key();
    if (slot.Has("base")) material->SetColor("_Base_color", scope.ColorOf(slot["base"]));
    if (slot.Has("detail")) material->SetColor("_Detail_color", scope.ColorOf(slot["detail"]));
    // The opacity goes into the alpha of an otherwise white colour.
    if (slot.Has("opacity")) material->SetColor("_Color", kWhite.WithAlpha(scope.Number(slot["opacity"])));
    if (slot.Has("texture")) material->SetTexture("_MainTex", SharedTexture(slot["texture"].As<std::string>()));
    if (slot.Get<bool>("onTop", false)) material->SetInt("_ZTest", 0);
    if (slot.Has("blend")) {
        using enum Blending;
        const auto blending = slot["blend"].AsOneOf<Blending>(
            {{"opaque", Opaque}, {"cutout", Cutout}, {"alpha", Alpha}, {"additive", Additive}});
        if (blending != Opaque) material->SetBlending(blending);
        if (blending == Cutout) material->SetFloat("_Cutoff", 0.5f);
    }
    return material;
}

}  // namespace tavo
