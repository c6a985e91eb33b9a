// BuildingsBehaviour: the colours of roof and walls.
#include <algorithm>

#include "town/buildings/buildings_behaviour.h"
#include "town/buildings/buildings_manager.h"

namespace tavo {
namespace {

const RoofPropData* FindPreset(int index) {
    const BuildingsManager* manager = BuildingsManager::Existing();
    // kNoColor is -1 and so ends up here as null, like an index past the end; the caller then
    // tries the next choice.
    if (!manager || index < 0 || index >= std::ssize(manager->RoofPropDataSO.PropData)) return nullptr;
    return &manager->RoofPropDataSO.PropData[index];
}

void ApplyPreset(const RoofPropData& preset, Material& material) {
    material.SetColor("_Base_color", preset.BaseColor);
    material.SetColor("_Detail_color", preset.DetailColor);
    material.SetFloat("_AO_shift", preset.AOShift);
    material.SetFloat("_Edge_wear", preset.EdgeWear);
}

}  // namespace

void BuildingsBehaviour::ChangeColor() {
    TempRoofColor = kNoColor;
    TempWallsColor = kNoColor;
    if (RoofMatchers.empty() && WallMatchers.empty()) return;
    // A record whose XSize is zero counts as unpainted, so both groups fall back to their
    // defaults.
    const KeshServer::PaintInfo* stored = Record().XSize ? Record().Paint.get() : nullptr;
    SetMatcherColor(stored ? stored->RoofSelectedColor : kNoColor, RoofMatchers);
    SetMatcherColor(stored ? stored->WallsSelectedColor : kNoColor, WallMatchers);
    // The impostor is captured after both groups have their colours. The two instant previews
    // leave it as it was.
    UpdateImpostor();
}

void BuildingsBehaviour::SetRoofColorInstantly(int index) {
    TempRoofColor = index;
    SetMatcherColor(index, RoofMatchers);
}

void BuildingsBehaviour::SetWallsColorInstantly(int index) {
    TempWallsColor = index;
    SetMatcherColor(index, WallMatchers);
}

void BuildingsBehaviour::SetMatcherColor(int index, const std::vector<ColorMatcher>& matchers) {
    if (matchers.empty()) return;
    const RoofPropData* preset = FindPreset(index);
    // The order is the given index, then the group's default, then the materials' original look.
    // The first matcher's default speaks for the whole group.
    if (!preset) preset = FindPreset(matchers.front().DefaultColorIndex);
    // Most buildings are never painted, and go on sharing their model's materials.
    if (preset) CollectMaterials(matchers);

    for (const PaintedMaterial& painted : painted_) {
        // Groups are told apart by the address of their vector, so callers must pass RoofMatchers
        // or WallMatchers themselves and not a copy.
        if (painted.Group != &matchers) continue;
        if (preset) {
            ApplyPreset(*preset, *painted.Own);
        } else {
            *painted.Own = painted.Original;
        }
    }
}

void BuildingsBehaviour::CollectMaterials(const std::vector<ColorMatcher>& matchers) {
    // Collecting a group again would take its painted materials for the originals and lose the
    // look to go back to.
    if (std::ranges::find(painted_, &matchers, &PaintedMaterial::Group) != painted_.end()) return;
    for (const ColorMatcher& matcher : matchers) {
        for (const Ref<MeshRenderer>& renderer : matcher.Renderers) {
            if (!renderer) continue;
            const MaterialPtr& own = renderer->OwnMaterials().at(matcher.MaterialIndex);
            // The third member is a copy of the material's values, taken before ApplyPreset
            // changes them.
            painted_.push_back({&matchers, own, *own});
            MaterialsChangedByColor.push_back(own);
        }
    }
}

}  // namespace tavo
