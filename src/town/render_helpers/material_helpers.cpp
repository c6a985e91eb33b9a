/*
 * Render queues are set once, at creation, while two float properties follow a sine of the summed
 * frame times for as long as the component runs.
 */
#include "town/render_helpers/material_helpers.h"

#include <cmath>

#include "engine/scene/scene_object.h"
#include "engine/time/clock.h"

namespace tavo {
namespace {

/// Where a sine is lowest, in radians.
constexpr float kSineTrough = 4.71f;

void SetOnFirstMaterial(const Ref<MeshRenderer>& renderer, std::string_view property, float value) {
    if (!renderer || renderer->OwnMaterials().empty()) return;
    if (const MaterialPtr& first = renderer->OwnMaterials().front()) first->SetFloat(property, value);
}

}  // namespace

void MaterialRenderQ::OnCreate() {
    auto* renderer = Object().Get<MeshRenderer>();
    if (!renderer) return;
    InstantiatedMats.resize(RenderQ.size());
    // The lists may differ in length: with three queues and two materials the third queue is
    // ignored.
    for (size_t i = 0; i < std::min(RenderQ.size(), renderer->SharedMaterials().size()); ++i) {
        if (RenderQ[i] == kUntouched || !renderer->SharedMaterials()[i]) continue;
        if (!ApplyOnShared) InstantiatedMats[i] = renderer->OwnMaterials()[i];
        renderer->SharedMaterials()[i]->SetRenderQueue(RenderQ[i]);
    }
}

void DissolveOverTime::OnFirstActive() {
    renderer_ = Object().Get<MeshRenderer>();
}

void DissolveOverTime::OnFrame() {
    // At a speed of 0.5 a full swing takes about 12.6 seconds, 2π / 0.5.
    SetOnFirstMaterial(renderer_, "_Cutoff", std::sin(t * speed));
    t += Clock::Delta();
}

void SnowOverTime::OnFirstActive() {
    renderer_ = Object().Get<MeshRenderer>();
    // Beginning at the trough makes the first amount 0: at a speed of 0.6 the time starts at 7.85,
    // and 7.85 * 0.6 = 4.71. The speed must not be 0.
    totalTime = 1 / speed * kSineTrough;
}

void SnowOverTime::OnFrame() {
    SetOnFirstMaterial(renderer_, "_SnowAmount", (std::sin(totalTime * speed) + 1) * 0.5f);
    totalTime += Clock::Delta();
}

}  // namespace tavo
