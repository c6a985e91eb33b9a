/*
 * Draws a height field in chunks that are made or reread when heights change and offered to the
 * views that include the object's layer. ReadHeights stamps the changed chunks with the time, from
 * which their rise is eased. Changed layer weights only widen a stale area, which the next such
 * view uploads. AddChunksTo then chooses each chunk's mesh by its distance from the eye.
 */
#include "engine/terrain/terrain.h"

#include <numeric>

#include "engine/scene/scene_object.h"
#include "engine/terrain/pattern_texture.h"
#include "engine/time/clock.h"

namespace tavo {
namespace {

/// From the camera to a chunk's nearest point; beyond each the next level of detail is drawn.
constexpr std::array<float, TerrainChunk::kLevels - 1> kDetailDistances{26, 75};
/// Ground that rises further than this above the water can shade something.
constexpr float kShadowRelief = 1;
// As a time of change, this makes any rise long finished.
constexpr double kLongAgo = std::numeric_limits<double>::lowest();

/// Layers 1 to 4 as shares of the whole; layer 0 takes what they leave.
Pixel SharesOf(LayerWeights weights) {
    for (float& weight : weights) weight = std::max(weight, 0.0f);
    // The lower bound keeps weights that are all 0 from dividing by 0; layer 0 then takes
    // everything. Weights of 1, 1, 2, 0, 0 give the shares 0.25, 0.5, 0, 0 and leave 0.25 to layer
    // 0.
    const float total = std::max(std::reduce(weights.begin(), weights.end()), std::numeric_limits<float>::min());
    return Pixel::From({weights[1] / total, weights[2] / total, weights[3] / total, weights[4] / total});
}

int DetailFor(const Bounds& extent, Vector3 eye) {
    // Flat ground looks the same at any detail, so it gets the coarsest.
    if (extent.Size().y == 0) return TerrainChunk::kLevels - 1;
    const float distance = glm::distance(eye, glm::clamp(eye, extent.Min, extent.Max));
    // The index of the first limit not below the distance: 26 gives level 0, 50 gives 1 and 80
    // gives 2.
    return static_cast<int>(std::ranges::lower_bound(kDetailDistances, distance) - kDetailDistances.begin());
}

}  // namespace

Terrain::Terrain(std::shared_ptr<TerrainData> data, const std::array<TerrainLayer, kTerrainLayers>& layers)
    : data_(std::move(data)) {
    // One texel for each alphamap sample, so a changed area of samples is also the block of texels
    // to upload.
    weights_ = std::make_shared<Texture>(Picture(data_->Alphamaps().Side(), data_->Alphamaps().Side()));
    material_->SetTexture("_Weights", weights_);
    material_->SetTexture("_Pattern", PatternTexture());
    for (size_t layer = 0; layer < layers.size(); ++layer) {
        material_->SetColor(fmt::format("_Base{}", layer), layers[layer].Base);
        material_->SetColor(fmt::format("_Speckle{}", layer), layers[layer].Speckle);
    }
    SetWaterLevel(waterLevel_);
}

void Terrain::SetWaterLevel(float level) {
    waterLevel_ = level;
    material_->SetFloat("_WaterLevel", level);
}

void Terrain::OnCreate() {
    data_->OnHeightsChanged.Add(this, &Terrain::ReadHeights);
    data_->OnAlphamapsChanged.Add(this, [](Terrain& terrain, SampleArea area) { terrain.staleWeights_.Include(area); });
    EngineState<RenderStage>().OnView.Add(this, &Terrain::AddChunksTo);
}

float Terrain::RiseSince(double time) const {
    const double seconds = Clock::PreciseNow() - time;
    // A RiseSeconds of 0 ends here, before the division.
    if (seconds >= RiseSeconds) return 1;
    // Fast at first and slow at the end: half the time gives 1 - 0.25 = 0.75.
    const float left = 1 - static_cast<float>(seconds) / RiseSeconds;
    return 1 - left * left;
}

void Terrain::ReadHeights(SampleArea changed) {
    // Without chunks these are the first heights, which appear without rising.
    changedAt_ = chunks_.empty() ? kLongAgo : Clock::PreciseNow();
    material_->SetFloat("_Side", data_->Size().x);

    // A chunk shares the samples of its rim with its neighbours.
    const Vector2Int first = glm::max(changed.First - 1, 0) / TerrainChunk::kSamples;
    // The closing sample of a side is only a rim; less two, it opens no chunk beyond the edge.
    const Vector2Int last = glm::min(changed.Last, data_->Heights().Side() - 2) / TerrainChunk::kSamples;
    for (int row = first.y; row <= last.y; ++row) {
        for (int column = first.x; column <= last.x; ++column) {
            const Vector2Int firstSample = Vector2Int(column, row) * TerrainChunk::kSamples;
            // Existing chunks are kept. The water level is passed only when a chunk is made, which
            // is why it has to be set before the heights.
            TerrainChunk& chunk = chunks_.try_emplace({row, column}, firstSample, waterLevel_).first->second;
            // A chunk for which Read returns false keeps its old time, so its rise does not start
            // again.
            if (!chunk.Read(*data_)) continue;
            chunk.ChangedAt = changedAt_;
            const bool hilly = chunk.Extent().Max.y > waterLevel_ + kShadowRelief;
            chunk.Shown = {.Materials = {material_},
                           .WorldBounds = chunk.Extent(),
                           .Shadows = hilly ? ShadowCasting::On : ShadowCasting::Off};
        }
    }
}

void Terrain::UploadWeights() {
    const SampleArea stale = std::exchange(staleWeights_, {});
    if (stale.IsEmpty()) return;
    // Both ends of the area are included: columns 3 to 5 make a block 3 wide.
    Picture block(stale.Last.x - stale.First.x + 1, stale.Last.y - stale.First.y + 1);
    for (int y = 0; y < block.Height(); ++y) {
        for (int x = 0; x < block.Width(); ++x) {
            // The alphamaps take the row first, the picture the column.
            block.At(x, y) = SharesOf(data_->Alphamaps().At(stale.First.y + y, stale.First.x + x));
        }
    }
    weights_->SetBlock(stale.First.x, stale.First.y, block);
}

void Terrain::AddChunksTo(const PlannedView& view) {
    if (!IsRunning() || (view.Layers & MaskOf(Object().Layer())) == 0) return;
    // Comes after the test above, so a view that skips this object leaves the stale area for a
    // later one.
    UploadWeights();
    for (auto& [place, chunk] : chunks_) {
        if (chunk.Extent().IsEmpty()) continue;
        chunk.Shown.Geometry = chunk.MeshOf(DetailFor(chunk.Extent(), view.Eye.Position), *data_);
        chunk.Shown.Custom.x = RiseSince(chunk.ChangedAt);
        // The view gets a pointer into the map, whose elements stay in place when others are
        // added.
        view.Extras.push_back(&chunk.Shown);
    }
}

}  // namespace tavo
