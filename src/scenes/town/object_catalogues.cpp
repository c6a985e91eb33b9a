/*
 * Reads the town's JSON catalogues into the holders that the managers work from. For buildings,
 * trees and quest objects, ReadTownModel turns an entry into a TownModel, a description that loads
 * nothing by itself, and a template is made around it that loads the model when it is spawned.
 * Each reader passes the keys it accepts to AllowOnly, so a new key has to be added there as well
 * as read.
 */
#include "scenes/town/object_catalogues.h"

#include "engine/models/palette.h"
#include "engine/render/capture.h"

namespace tavo {
namespace {

// The picture is captured at the first call and kept in the closure, which is why the lambda is
// mutable. Copying the function copies the cache as it stands, so copies taken before that call
// each capture a picture of their own.
std::function<SpritePtr()> PictureOf(TownModel model) {
    return [model = std::move(model), picture = SpritePtr()]() mutable {
        if (!picture) picture = CaptureSprite(model.Load().Template());
        return picture;
    };
}

}  // namespace

TownModel ReadTownModel(const DataNode& node, const DataNode& entry) {
    // For a building, `node` is one level's look and `entry` the whole kind, so all its levels
    // share walkability, foundation and turning parts. Trees and quest objects pass one node as
    // both.
    TownModel model{
        .Name = (node.IsText() ? node : node["model"]).As<std::string>(), .Walkable = entry.Get("walkable", false)};
    if (node.IsObject()) {
        for (const DataNode& parameter : node.Items("with")) {
            if (parameter.IsNumber()) {
                model.Parameters[parameter.Key()] = parameter.As<float>();
            } else {
                // A value that is not a number is tried as a palette name first, and read as a
                // literal colour only if the palette has no such name.
                const std::optional<Color> named = PaletteColor(parameter.As<std::string>());
                model.Parameters[parameter.Key()] = named ? *named : parameter.As<Color>();
            }
        }
    }
    if (const std::optional<DataNode> size = entry.Find("foundation")) {
        const auto depthAndWidth = size->As<Vector2>();
        // The asset gives depth before width, while the footprint goes by x and then z, so the two
        // are swapped: 2, 3 in the file becomes 3 along x and 2 along z.
        model.Foundation = Vector2Int(depthAndWidth.y, depthAndWidth.x);
    }
    for (const DataNode& part : entry.Items("turning")) model.Turning.emplace_back(part.Key(), part.As<Vector3>());
    return model;
}

BuildingsDataHolder LoadBuildingCatalogue() {
    const DataNode file = DataNode::LoadAsset("town/buildings.json");
    const auto scaffold = file["scaffold"].As<std::string>();
    BuildingsDataHolder catalogue;
    for (const DataNode& kind : file["buildings"].Items()) {
        kind.AllowOnly({"id", "levels", "walkable", "foundation", "turning"});
        // A level is the look's place in the file, from 0. A kind with three looks yields three
        // entries with one id and levels 0, 1 and 2, so looks must stay in order.
        int level = 0;
        for (const DataNode& look : kind["levels"].Items()) {
            const TownModel model = ReadTownModel(look, kind);
            catalogue.Buildings.push_back(
                {BuildingTemplate(model, scaffold), PictureOf(model), kind["id"].As<int>(), level++});
        }
    }
    return catalogue;
}

TreesDataHolder LoadTreeCatalogue() {
    TreesDataHolder catalogue;
    for (const DataNode& tree : DataNode::LoadAsset("town/trees.json")["trees"].Items()) {
        tree.AllowOnly({"id", "model", "with"});
        const TownModel model = ReadTownModel(tree, tree);
        catalogue.Trees.push_back({TreeTemplate(model), tree["id"].As<int>(), model.Name});
    }
    return catalogue;
}

QuestPlacementsDataHolder LoadQuestObjectCatalogue() {
    QuestPlacementsDataHolder catalogue;
    for (const DataNode& object : DataNode::LoadAsset("town/quest_objects.json")["questObjects"].Items()) {
        object.AllowOnly({"id", "model", "with", "turning"});
        catalogue.QuestPlacements.push_back(
            {QuestObjectTemplate(ReadTownModel(object, object)), object["id"].As<int>()});
    }
    return catalogue;
}

InstancedRoofPropData LoadPaints() {
    InstancedRoofPropData paints;
    for (const DataNode& paint : DataNode::LoadAsset("town/paints.json")["paints"].Items()) {
        paint.AllowOnly({"name", "base", "detail", "edgeWear", "aoShift"});
        // The name is not carried over, so in the result a paint is told apart by its place in the
        // list. Wear and shift are 0 where the file leaves them out.
        paints.PropData.push_back({paint["base"].As<Color>(), paint["detail"].As<Color>(), paint.Get("edgeWear", 0.0f),
            paint.Get("aoShift", 0.0f)});
    }
    return paints;
}

ObjectTemplate TileTemplate(Color color) {
    // LoadModel is called right here, not inside a closure as for the catalogue's objects.
    return LoadModel("town/tile", {{"tint", color}}).Template();
}

}  // namespace tavo
