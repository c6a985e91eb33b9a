/*
 * For each view, gathers the visuals on its layers, sorts them, lets them draw into that view's
 * own mesh and hands the mesh over as an extra drawable. Meshes and materials are kept from frame
 * to frame, while their geometry is rebuilt by every Paint that sees a visual.
 */
#include "engine/effects/effect_painter.h"

#include <algorithm>

#include "engine/effects/effect_batch.h"
#include "engine/effects/effect_visual.h"
#include "engine/effects/shape_atlas.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene_object.h"

namespace tavo {
namespace {

/// Over water and whatever else is transparent.
constexpr int kEffectQueue = kTransparentQueue + 100;

MaterialPtr MakeEffectMaterial() {
    auto material = std::make_shared<Material>("unlit");
    material->SetBlending(Blending::Premultiplied);
    material->SetDoubleSided(true);
    material->SetRenderQueue(kEffectQueue);
    material->SetTexture("_MainTex", EngineState<ShapeAtlas>().Sheet());
    return material;
}

}  // namespace

void EffectPainter::Paint(ComponentList<EffectVisual>& visuals, const PlannedView& view) {
    seen_.clear();
    visuals.ForEach([&](const EffectVisual& visual) {
        // Layers are the only test here; a visual outside the camera's field of view is still
        // drawn into the mesh.
        if ((view.Layers & MaskOf(visual.Object().Layer())) == 0) return;
        seen_.push_back({&visual, glm::distance(visual.Object().Position(), view.Eye.Position), seen_.size()});
    });
    if (seen_.empty()) return;
    // The negated distance puts far before near within one order: -10 sorts ahead of -4. Arrival
    // settles ties, which the sort alone would leave in no fixed order.
    std::ranges::sort(
        seen_, {}, [](const Entry& entry) { return std::tuple(entry.Visual->Order, -entry.Distance, entry.Arrival); });

    Sheet& sheet = SheetFor(view.Index);
    MeshData& data = sheet.Geometry->Edit();
    data.Clear();
    EffectBatch batch(data, EngineState<ShapeAtlas>(), view.Eye.Position, view.Eye.Rotation);
    for (const Entry& entry : seen_) entry.Visual->Draw(batch);
    // The bounds can only be taken once every visual has drawn.
    sheet.Shown.WorldBounds = sheet.Geometry->LocalBounds();
    view.Extras.push_back(&sheet.Shown);
}

EffectPainter::Sheet& EffectPainter::SheetFor(size_t view) {
    // The view keeps a pointer to a sheet's drawable, and a deque does not move its elements when
    // it grows at the end.
    while (sheets_.size() <= view) {
        Sheet& sheet = sheets_.emplace_back();
        sheet.Shown = {.Geometry = sheet.Geometry, .Materials = {MakeEffectMaterial()}, .Shadows = ShadowCasting::Off};
    }
    return sheets_[view];
}

}  // namespace tavo
