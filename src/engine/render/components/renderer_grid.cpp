/*
 * Sorts renderers into square cells on the x and z axes, so that Collect() can pass over a whole
 * cell whose Reach is out of view. Added or changed renderers wait in unsettled_ until Settle()
 * refreshes their bounds and moves them to a cell; those that change shape stay there and are
 * refreshed each time. Collect() reads the stored bounds as they are, so Settle() has to come
 * first. slots_ records where each renderer sits, which lets it leave without a search.
 */
#include "engine/render/components/renderer_grid.h"

#include <cmath>

#include "engine/core/numbers.h"
#include "engine/render/components/mesh_renderer.h"
#include "engine/scene/scene_object.h"

namespace tavo {
namespace {

constexpr float kCellSide = 16;

uint32_t CellKey(Vector3 point) {
    const auto index = [](float value) {
        return static_cast<uint16_t>(SaturateTo<int16_t>(std::floor(value / kCellSide)));
    };
    // The indices keep their sign as 16-bit patterns: x = -5 and z = 40 give cells -1 and 2, hence
    // the key 0xFFFF0002.
    return uint32_t{index(point.x)} << 16 | index(point.z);
}

}  // namespace

void RendererGrid::Add(MeshRenderer& renderer) {
    if (!slots_.contains(&renderer)) Enter(renderer, unsettled_);
}

void RendererGrid::Remove(MeshRenderer& renderer) {
    const auto slot = slots_.find(&renderer);
    if (slot == slots_.end()) return;
    Leave(slot->second);
    slots_.erase(slot);
}

void RendererGrid::Unsettle(MeshRenderer& renderer) {
    const auto slot = slots_.find(&renderer);
    if (slot == slots_.end() || slot->second.Home == &unsettled_) return;
    Leave(slot->second);
    Enter(renderer, unsettled_);
}

void RendererGrid::Settle() {
    // Goes backwards because Leave() fills the gap with the last member, which has then been dealt
    // with already.
    for (size_t index = unsettled_.Members.size(); index-- > 0;) {
        MeshRenderer& renderer = *unsettled_.Members[index];
        const Bounds bounds = renderer.WorldBounds();
        if (renderer.ChangesShape()) continue;
        // Slots point at cells, which works because an unordered_map does not move its elements
        // when it grows.
        Cell& cell = cells_[CellKey(bounds.Centre())];
        Leave({&unsettled_, index});
        Enter(renderer, cell);
        cell.Reach.Include(bounds);
    }
}

void RendererGrid::Collect(const Frustum& frustum, LayerMask layers, std::vector<const Drawable*>& found) const {
    CollectFrom(unsettled_, frustum, layers, found);
    for (const auto& [key, cell] : cells_) {
        if (frustum.Touches(cell.Reach)) CollectFrom(cell, frustum, layers, found);
    }
}

void RendererGrid::CollectFrom(const Cell& cell, const Frustum& frustum, LayerMask layers,
                               std::vector<const Drawable*>& found) {
    for (const MeshRenderer* renderer : cell.Members) {
        const bool shown = !renderer->ForceRenderingOff && (layers & MaskOf(renderer->Object().Layer())) != 0;
        if (shown && frustum.Touches(renderer->drawable_.WorldBounds)) found.push_back(&renderer->drawable_);
    }
}

void RendererGrid::Enter(MeshRenderer& renderer, Cell& cell) {
    slots_[&renderer] = {&cell, cell.Members.size()};
    cell.Members.push_back(&renderer);
}

void RendererGrid::Leave(Slot slot) {
    std::vector<MeshRenderer*>& members = slot.Home->Members;
    // The last member takes the free place: when A leaves A, B, C, the list becomes C, B and the
    // slot of C gets index 0. The leaver's own slot is left stale, so the caller must erase it or
    // call Enter() next.
    members[slot.Index] = members.back();
    slots_[members.back()].Index = slot.Index;
    members.pop_back();
    if (members.empty()) slot.Home->Reach = {};
}

}  // namespace tavo
