/*
 * Films one catalogue entry into a strip of five pictures. FilmEffect reads where the effect
 * belongs, places one or two figures and the effect under a common parent, adapts the effect to
 * its target or weapon, then steps the current engine and takes a screenshot at chosen frames. An
 * engine with a camera and light must already exist, and the trial is destroyed at the end so that
 * the next one starts on an empty stage.
 */
#include "tools/effect_sheet/effect_trial.h"

#include <array>

#include "engine/effects/effect_recipe.h"
#include "engine/effects/line_effect.h"
#include "engine/effects/particle_system.h"
#include "engine/models/model.h"
#include "engine/platform/screen.h"
#include "engine/render/components/mesh_renderer.h"
#include "engine/render/rendering.h"
#include "engine/scene/engine.h"

namespace tavo {
namespace {

enum class Shown { Feet, Waist, Chest, Overhead, Flying, Weapon, Between };

constexpr float kTrialFrameSeconds = 1.0f / 60;
constexpr float kChestHeight = 1.1f;
/// Between the two figures of a trial that needs two.
constexpr float kApart = 6;
constexpr float kFlightSpeed = 20;
// At 20 units a second a flight covers a third of a unit per frame, so the 6 units take about 18
// frames. The first four pictures thus show the flight and the last one what follows the arrival.
constexpr std::array kFlightFrames{6, 10, 14, 17, 26};
constexpr std::array kOtherFrames{5, 12, 23, 38, 68};

// Makes a link span the gap between the figures. One with a "ForceField" part just has that part
// moved to the far end. Otherwise emitters and lines are lengthened, which presumes lines modelled
// one unit long; their tiling grows alike, so the texture is not stretched.
void Stretch(SceneObject& link, Vector3 end) {
    if (SceneObject* part = link.Find("ForceField")) {
        part->SetPosition(end);
        return;
    }
    for (ParticleSystem* system : link.GetAllInChildren<ParticleSystem>()) {
        system->Shape.Length = kApart;
        if (system->Settings.SizePerAxis) system->Settings.SizePerAxis = Vector3(kApart / 2, kApart, 1);
    }
    for (LineEffect* line : link.GetAllInChildren<LineEffect>()) {
        line->Points.back() *= kApart;
        line->Tiling *= kApart;
    }
}

void Enchant(SceneObject& effect, SceneObject& weapon) {
    effect.SetParent(&weapon);
    // The reset comes after the change of parent because these values are relative to the weapon.
    effect.SetLocal(Vector3(0), kNoRotation, Vector3(1));
    for (ParticleSystem* system : effect.GetAllInChildren<ParticleSystem>()) {
        // The whole shape is replaced, so particles start on the weapon's own mesh and earlier
        // shape settings are dropped.
        system->Shape = {.Type = EmissionShapeType::Mesh, .Surface = weapon.Get<MeshRenderer>()->GetMesh()};
    }
}

float HeightOf(Shown shown) {
    switch (shown) {
        case Shown::Feet: return 0;
        case Shown::Waist: return kChestHeight - 0.5f;
        case Shown::Overhead: return kChestHeight + 1;
        default: return kChestHeight;
    }
}

}  // namespace

Picture FilmEffect(const DataNode& entry, int cellPixels) {
    using enum Shown;
    const auto shown = entry["shown"].AsOneOf<Shown>({{"feet", Feet},
                                                      {"waist", Waist},
                                                      {"chest", Chest},
                                                      {"overhead", Overhead},
                                                      {"flying", Flying},
                                                      {"weapon", Weapon},
                                                      {"between", Between}});
    const bool isPair = shown == Flying || shown == Between;
    const Vector3 place = kRight * (isPair ? -kApart / 2 : 0);
    // For a pair, place is 3 units to the left, and subtracting it mirrors it to the other figure
    // at chest height.
    const Vector3 otherChest = kUp * kChestHeight - place;
    const Quaternion facing = LookRotation(kRight);

    SceneObject& trial = SceneObject::Create("Trial");
    const ObjectTemplate figure = LoadModel("effects/sheet_figure").Template();
    const SceneObject& bearer = figure.Instantiate(place, facing, &trial);
    if (isPair) figure.Instantiate(-place, LookRotation(-kRight), &trial);
    SceneObject& effect =
        LoadEffect(entry["effect"].As<std::string>()).Instantiate(place + kUp * HeightOf(shown), facing, &trial);
    if (shown == Between) Stretch(effect, otherChest);
    if (shown == Weapon) Enchant(effect, *bearer.Find("Weapon"));

    Screen::SetWindowSize(glm::ivec2(cellPixels));
    // Both tables need the same length, since the conditional must yield a single array type.
    const std::array frames = shown == Flying ? kFlightFrames : kOtherFrames;
    Picture strip(cellPixels * static_cast<int>(frames.size()), cellPixels);
    // Frames count from 1, and the loop ends with the last listed frame, so cell cannot run past
    // the table while it is read.
    for (int frame = 1, cell = 0; frame <= frames.back(); ++frame) {
        if (shown == Flying) {
            // Moving before the step lets the engine simulate and draw this frame at the new
            // place.
            effect.SetPosition(MoveTowards(effect.Position(), otherChest, kFlightSpeed * kTrialFrameSeconds));
            if (effect.Position() == otherChest) StopParticles(effect);
        }
        Engine::Current().Step(kTrialFrameSeconds);
        if (frame == frames.at(cell)) strip.SetBlock(cell++ * cellPixels, 0, Rendering::Screenshot());
    }
    trial.Destroy();
    return strip;
}

}  // namespace tavo
