#pragma once

#include <deque>
#include <memory>
#include <vector>

#include "engine/render/components/render_stage.h"

namespace tavo {

class EffectVisual;

/// Builds one mesh for each view out of all the visuals that it sees.
class EffectPainter {
public:
    void Paint(ComponentList<EffectVisual>& visuals, const PlannedView& view);

private:
    struct Sheet {
        std::shared_ptr<Mesh> Geometry = Mesh::Dynamic();
        Drawable Shown;
    };

    struct Entry {
        const EffectVisual* Visual;
        float Distance;
        size_t Arrival = 0;  ///< Keeps the parts of one effect in the order of its recipe.
    };

    Sheet& SheetFor(size_t view);

    std::deque<Sheet> sheets_;
    std::vector<Entry> seen_;
};

}  // namespace tavo
