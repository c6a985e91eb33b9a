/*
 * Looks up a part's fields through layers: the part itself, then the preset it is "like", then
 * that preset's own "like" and so on. Find takes the first layer that has the key, while Gather
 * joins the lists of all layers. Both note the key in asked_ even when the field is absent, and
 * RefuseUnread fails on the keys not noted, so it has to run after all reading.
 */
#include "engine/effects/recipe/part_fields.h"

#include <algorithm>
#include <iterator>

namespace tavo {
namespace {

/// With more than this, presets are like each other in a ring.
constexpr size_t kMaxPresetLayers = 8;

}  // namespace

PartFields::PartFields(const DataNode& part, const DataNode& presets) : layers_{part} {
    while (const std::optional<DataNode> like = layers_.back().Find("like")) {
        const auto name = like->As<std::string>();
        const std::optional<DataNode> preset = presets.Find(name);
        if (!preset) like->Fail("unknown preset \"" + name + "\"");
        // The part counts as a layer too, so up to seven presets fit. Two presets that name each
        // other end here instead of looping forever.
        if (layers_.size() == kMaxPresetLayers) like->Fail("the presets are like each other");
        layers_.push_back(*preset);
    }
}

std::optional<DataNode> PartFields::Find(std::string_view key) {
    asked_.emplace(key);
    for (const DataNode& layer : layers_) {
        if (std::optional<DataNode> field = layer.Find(key)) return field;
    }
    return std::nullopt;
}

std::vector<DataNode> PartFields::Gather(std::string_view key) {
    asked_.emplace(key);
    std::vector<DataNode> entries;
    for (auto layer = layers_.rbegin(); layer != layers_.rend(); ++layer) {
        std::ranges::move(layer->Items(key), std::back_inserter(entries));
    }
    return entries;
}

void PartFields::RefuseUnread() const {
    for (const DataNode& layer : layers_) {
        for (const DataNode& field : layer.Items()) {
            if (!asked_.contains(field.Key())) field.Fail("means nothing for this kind of part");
        }
    }
}

}  // namespace tavo
