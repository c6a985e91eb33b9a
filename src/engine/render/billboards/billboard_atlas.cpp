/*
 * Keeps billboard pictures in tiles on shared texture pages and draws models into them. Take hands
 * out a tile number, from which Dress and Capture both work out the page and the corner, so
 * numbers must stay stable once given. Pages are added when no tile is free and are not removed.
 * Capture renders two copies of a model in one orthographic shot, one for each half of the tile.
 */
#include "engine/render/billboards/billboard_atlas.h"

#include <array>

#include "engine/render/frame/view_planner.h"
#include "engine/render/rendering.h"

namespace tavo {
namespace {

constexpr Vector2Int kTileSize{2 * BillboardAtlas::kPictureSide, BillboardAtlas::kPictureSide};
// With tiles of 192 by 96 pixels a page is a square of 1536 pixels and holds 128 tiles.
constexpr Vector2Int kTilesOnPage{8, 16};
constexpr int kTilesPerPage = kTilesOnPage.x * kTilesOnPage.y;
constexpr std::string_view kPageProperty = "_Pictures";

Vector2Int CornerOfTile(int tile) {
    // Tile 138 is the tenth on the second page, counted from 0: column 2, row 1, so its corner is
    // (384, 96).
    return Vector2Int(tile % kTilesOnPage.x, tile % kTilesPerPage / kTilesOnPage.x) * kTileSize;
}

/// A model twice, side by side: once for its colour and once for its shape.
class TwinSitting : public DrawableSource {
public:
    TwinSitting(const Drawable& model, float radius, Quaternion view) {
        for (size_t half = 0; half < twins_.size(); ++half) {
            // Moves the model's centre to the origin, then one radius to the left or right as the
            // view sees it, so the two spheres touch without overlapping.
            const Vector3 shift = view * kRight * (half == 0 ? -radius : radius) - model.WorldBounds.Centre();
            Drawable& twin = twins_[half];
            // The coarse twin is what the billboard takes over from.
            twin.Geometry = model.Geometry->Coarse ? model.Geometry->Coarse : model.Geometry;
            twin.ToWorld = ComposeMatrix(shift, kNoRotation, Vector3(1)) * model.ToWorld;
            twin.WorldBounds = model.WorldBounds;
            twin.Tint = model.Tint;
            twin.Custom = {static_cast<float>(half), radius, 0, 0};
            for (const MaterialPtr& material : model.Materials) {
                // The shader is replaced on a copy, since the model's own material is still used
                // to draw the mesh.
                MaterialPtr copy = material ? std::make_shared<Material>(*material) : nullptr;
                if (copy) copy->SetShader("billboard_capture");
                twin.Materials.push_back(std::move(copy));
            }
        }
    }

    // The pointers lead into twins_, so the sitting has to outlive their use.
    void Collect(const Frustum&, LayerMask, std::vector<const Drawable*>& found) override {
        for (const Drawable& twin : twins_) found.push_back(&twin);
    }

private:
    std::array<Drawable, 2> twins_;
};

}  // namespace

int BillboardAtlas::Take() {
    if (free_.empty()) AddPage();
    const int tile = free_.back();
    free_.pop_back();
    return tile;
}

void BillboardAtlas::AddPage() {
    if (!square_) {
        const auto corner = [](float u, float v) {
            return Vertex{.Position = {u * 2 - 1, v * 2 - 1, 0}, .Uv = {u, v}};
        };
        MeshData square;
        square.AddQuad(corner(0, 0), corner(0, 1), corner(1, 1), corner(1, 0));
        square_ = std::make_shared<Mesh>(std::move(square));
    }
    const Vector2Int size = kTileSize * kTilesOnPage;
    Material& page = *pages_.emplace_back(std::make_shared<Material>("billboard"));
    page.SetTexture(kPageProperty,
                    std::make_shared<Texture>(size.x, size.y, [size] { return Picture(size.x, size.y); }));
    page.SetFloat("_PictureSide", kPictureSide);
    const auto end = static_cast<int>(pages_.size()) * kTilesPerPage;
    // Numbers go in from the highest down because Take removes from the back: the second page
    // pushes 255 to 128 and gives out 128 first.
    for (int tile = end - 1; tile >= end - kTilesPerPage; --tile) free_.push_back(tile);
}

void BillboardAtlas::Dress(Drawable& card, int tile) const {
    card.Geometry = square_;
    card.Materials.assign(1, pages_[tile / kTilesPerPage]);
    // Only the corner is replaced; z still holds the height that Billboard::Measure stored.
    card.Custom = {CornerOfTile(tile), card.Custom.z, card.Custom.w};
}

// The view is 4 radii wide, 2 high and 2 deep, which just holds both spheres. For a radius of 3
// that is 12 by 6 units on 192 by 96 pixels, or 16 pixels to the unit.
void BillboardAtlas::Capture(int tile, const Drawable& model, float radius, Quaternion view) const {
    const Viewpoint eye{.Position = view * kForward * -radius,
                        .Rotation = view,
                        .OrthographicSize = radius,
                        .Aspect = 2,
                        .Near = 0,
                        .Far = 2 * radius};
    TwinSitting sitting(model, radius, view);
    ViewPlan plan{.Clear = CameraClear::SolidColor, .Background = kClear};
    ViewPlanner().Plan(eye, {}, sitting, 0, plan);
    const Vector2Int corner = CornerOfTile(tile);
    const TexturePtr page = pages_[tile / kTilesPerPage]->GetTexture(kPageProperty);
    page->SetBlock(corner.x, corner.y, Rendering::DrawPicture(plan, kTileSize));
}

}  // namespace tavo
