/*
 * The island's events drive this: a mountain puts up a peak, and a taken map strews scenery over
 * the shaped cells and hides what stands on occupied ones. Strew visits the cells, StrewCell draws
 * a kind for the habitat that HabitatAt finds, and pieces_ keeps one piece for each dressed cell.
 * As each cell seeds its own generator, a repeated pass draws the same numbers, and a piece is
 * replaced only where the kind comes out differently.
 */
#include "town/scenery/scenery.h"

#include "engine/core/random.h"
#include "engine/terrain/terrain.h"
#include "town/terrain/terrain_shaper.h"

namespace tavo {
namespace {

using KeshServer::CellState;

constexpr float kSceneryStray = 0.25f;  ///< From the middle of a cell.
constexpr float kWaterline = 0.25f;     ///< Nothing stands this close to the water's height.
constexpr float kFootOfSlope = 0.12f;   ///< Above the flat land.
constexpr float kMostlySand = 0.85f;
constexpr float kHardlyAnySand = 0.1f;

}  // namespace

void Scenery::OnCreate() {
    Island->OnMountain.Add(this, &Scenery::RaisePeak);
    Island->OnMapTaken.Add(this, &Scenery::OnMapTaken);
}

void Scenery::RaisePeak(Vector3 centre, float radius) const {
    const auto side = static_cast<float>(Island->MapSide);
    if (radius <= 0 || !Rect{Vector2(0), Vector2(side)}.Contains({centre.x, centre.z})) return;
    SceneObject& peak = Peak.Instantiate(centre + kUp * Island->LandHeight(), kNoRotation, &Object());
    peak.SetLocalScale(Vector3(radius));
}

void Scenery::OnMapTaken(bool newLand) {
    if (newLand && pieces_.empty()) {
        Strew();
    } else if (newLand) {
        // When land is taken twice in quick succession, only the later call stays pending.
        nextStrewing_.Kill();
        nextStrewing_ = Tween::DelayedCall(Island->AttachedTerrain->RiseSeconds, WeakBind(this, &Scenery::Strew));
    }
    HideCovered();
}

void Scenery::Strew() {
    const SampleArea shaped = Island->tData->ShapedArea();
    // From samples to cells, the end excluded: with a factor of 4, samples 8 to 40 give cells 2 to
    // 9.
    const Vector2Int first = shaped.First / Island->MapResolutionFactor;
    const Vector2Int end = shaped.Last / Island->MapResolutionFactor;
    for (int x = first.x; x < end.x; ++x) {
        for (int z = first.y; z < end.y; ++z) StrewCell(x, z);
    }
    // A delayed call comes after OnMapTaken has done its hiding, so the new pieces need a pass of
    // their own.
    HideCovered();
}

void Scenery::StrewCell(int x, int z) {
    // The seed differs for each cell as long as z is below MapSide: with a side of 100, (2, 5)
    // gives 205. A change in the order of the draws below would dress the whole map anew.
    Random random(static_cast<uint64_t>(x) * Island->MapSide + z);
    const Vector2 point =
        Vector2(x, z) + 0.5f + Vector2{random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f)} * kSceneryStray;
    const std::optional<Habitat> habitat = HabitatAt(point);
    // Each fitting kind takes its chance off the draw until it falls below 0. With chances of 0.2
    // and 0.3, a draw of 0.4 goes to 0.2 and then −0.1, which picks the second; 0.6 leaves the
    // cell bare.
    float draw = random.Value();
    const auto drawn = std::ranges::find_if(
        Kinds, [&](const SceneryKind& kind) { return kind.Grows == habitat && (draw -= kind.Chance) < 0; });
    const SceneryKind* kind = drawn == Kinds.end() ? nullptr : &*drawn;

    if (const auto old = pieces_.find({x, z}); old != pieces_.end()) {
        // Kinds are compared by address, so Kinds must not move its elements while pieces stand.
        if (old->second.Kind == kind) return;
        old->second.Object->Destroy();
        pieces_.erase(old);
    }
    if (!kind) return;

    // Over water the piece is set on the surface, not on the bed.
    const float height = std::max(Island->tData->HeightAt(point), Island->AttachedTerrain->WaterLevel());
    SceneObject& object =
        kind->Look.Instantiate({point.x, height, point.y}, FromEuler({0, random.Range(0.0f, 360.0f), 0}), &Object());
    object.SetLocalScale(Vector3(random.Range(kind->Scale.x, kind->Scale.y)));
    pieces_[{x, z}] = {kind, object};
}

std::optional<Habitat> Scenery::HabitatAt(Vector2 point) const {
    const Vector2Int cell = point;
    const float height = Island->tData->HeightAt(point);
    const float aboveWater = height - Island->AttachedTerrain->WaterLevel();
    if (std::abs(aboveWater) < kWaterline) return std::nullopt;
    if (aboveWater < 0) {
        // Water in a cell that is not NotOwned counts as a lake at any depth; elsewhere a bed at
        // or below 0 is too deep for growth.
        if (Island->AvailabilityGrid.At(cell.x, cell.y) != CellState::NotOwned) return Habitat::Lake;
        return height > 0 ? std::optional(Habitat::Shallows) : std::nullopt;
    }
    if (height > Island->LandHeight() + kFootOfSlope) return Habitat::Slope;

    // The alpha maps take z first, the availability grid x.
    const float sand = Island->AlphaMaps.At(cell.y, cell.x)[kSandLayer];
    if (sand > kMostlySand) return Habitat::Beach;
    // A mix of sand between the two limits stays bare.
    return sand < kHardlyAnySand ? std::optional(Habitat::Meadow) : std::nullopt;
}

void Scenery::HideCovered() const {
    for (const auto& [cell, piece] : pieces_) {
        // Pieces are hidden, not destroyed, so they return when the cell is free again.
        piece.Object->SetActive(Island->AvailabilityGrid.At(cell.first, cell.second) != CellState::Occupied);
    }
}

}  // namespace tavo
