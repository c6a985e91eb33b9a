#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/render/drawable.h"
#include "engine/render/viewpoint.h"
#include "engine/scene/layers.h"

namespace tavo {

class MeshRenderer;

/// The running renderers by square of ground, so that a view pays nothing for those far outside it.
class RendererGrid {
public:
    void Add(MeshRenderer& renderer);
    void Remove(MeshRenderer& renderer);
    /// Its bounds may have changed.
    void Unsettle(MeshRenderer& renderer);

    /// Brings up to date all that have moved or change shape.
    void Settle();
    void Collect(const Frustum& frustum, LayerMask layers, std::vector<const Drawable*>& found) const;

private:
    struct Cell {
        Bounds Reach;  ///< Of all that have been in it since it was last empty.
        std::vector<MeshRenderer*> Members;
    };

    struct Slot {
        Cell* Home = nullptr;
        size_t Index = 0;
    };

    static void CollectFrom(const Cell& cell, const Frustum& frustum, LayerMask layers,
                            std::vector<const Drawable*>& found);
    void Enter(MeshRenderer& renderer, Cell& cell);
    void Leave(Slot slot);

    Cell unsettled_;
    std::unordered_map<uint32_t, Cell> cells_;
    std::unordered_map<const MeshRenderer*, Slot> slots_;
};

}  // namespace tavo
