/*
 * Looks up named colors in a palette file kept in the engine's state; an unlisted name gives none,
 * while a malformed color throws.
 */
#include "engine/models/palette.h"

#include "engine/json/data_node.h"
#include "engine/scene/engine.h"

namespace tavo {
namespace {

struct PaletteFile {
    DataNode Colors = DataNode::LoadAsset("models/palette.json");
};

}  // namespace

std::optional<Color> PaletteColor(std::string_view name) {
    const std::optional<DataNode> entry = EngineState<PaletteFile>().Colors.Find(name);
    return entry ? std::optional(entry->As<Color>()) : std::nullopt;
}

}  // namespace tavo
