/*
 * Draws the water as one flat quad whose material gets a map of distances to the coast. A change
 * of heights only marks that map as stale; the next view that shows the water rebuilds it, so
 * several changes in between cost one rebuild.
 */
#include "engine/terrain/water.h"

#include "engine/scene/engine.h"
#include "engine/scene/scene_object.h"
#include "engine/terrain/pattern_texture.h"

namespace tavo {

Water::Water(Terrain& terrain, Rect extent, const WaterColors& colors) : terrain_(terrain) {
    material_->SetColor("_Foam", colors.Foam);
    material_->SetColor("_Shore", colors.Shore);
    material_->SetColor("_Shallows", colors.Shallows);
    material_->SetColor("_Sea", colors.Sea);
    material_->SetColor("_Deep", colors.Deep);
    // The shader gets the map's own ranges, so that both read the distances alike.
    material_->SetVector("_CoastRange", {CoastMap::kInland, CoastMap::kOpenSea, CoastMap::kSurf, 0});
    material_->SetTexture("_Pattern", PatternTexture());
    // After the land and all that stands on it, which hide most of it.
    material_->SetRenderQueue(kLastOpaqueQueue);

    const auto vertexAt = [&](int corner) {
        const Vector2 place = extent.Corners()[corner];
        return Vertex{.Position = {place.x, terrain.WaterLevel(), place.y}};
    };
    MeshData quad;
    quad.AddQuad(vertexAt(0), vertexAt(1), vertexAt(2), vertexAt(3));
    const auto mesh = std::make_shared<Mesh>(std::move(quad), "Water");
    // The vertices are already in world space, so the mesh's local bounds serve as world bounds.
    surface_ = {
        .Geometry = mesh, .Materials = {material_}, .WorldBounds = mesh->LocalBounds(), .Shadows = ShadowCasting::Off};
}

void Water::OnCreate() {
    terrain_->Data()->OnHeightsChanged.Add(this, [](Water& water, SampleArea) { water.coastIsStale_ = true; });
    EngineState<RenderStage>().OnView.Add(this, &Water::AddSurfaceTo);
}

void Water::FollowCoast() {
    coast_ = coast_.Next(*terrain_->Data(), terrain_->WaterLevel());
    material_->SetTexture("_Coast", std::make_shared<Texture>(coast_.Distances));
    // Holds the corner and the inverse size: with a size of 50, a point 25 past the corner maps to
    // 0.5. The lower limit of 1 prevents a division by zero.
    material_->SetVector("_CoastArea", {coast_.Area.Min, 1.0f / glm::max(coast_.Area.Size(), 1.0f)});
}

void Water::AddSurfaceTo(const PlannedView& view) {
    if (!IsRunning() || !terrain_ || (view.Layers & MaskOf(Object().Layer())) == 0) return;
    if (std::exchange(coastIsStale_, false)) FollowCoast();
    surface_.Custom.x = terrain_->Rise();
    // The view gets a pointer to this member, not a copy.
    view.Extras.push_back(&surface_);
}

}  // namespace tavo
