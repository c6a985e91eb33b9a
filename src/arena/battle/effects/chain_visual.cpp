/*
 * Draws a chain between two chests as the stretch between two fractions of the distance. Growing
 * moves the end from 0 to 1, following holds the full stretch, and withdrawing moves the start
 * from 0 to 1. Expanding keeps Follow from drawing over a running tween. ExpandAnim comes first,
 * as it looks up the parts that Span draws with.
 */
#include "arena/battle/effects/chain_visual.h"

#include "arena/battle/fighter/character_behaviour.h"
#include "arena/battle/skill_engine/effect_object.h"
#include "arena/battle/skill_engine/vfx_id.h"
#include "base/scene_helpers.h"
#include "engine/time/tween.h"

namespace tavo {
namespace {

constexpr float kChainMoveSeconds = 0.3f;
constexpr float kChainHideSeconds = 2;

LineEffect* FindLine(const SceneObject& chain, std::string_view name) {
    const SceneObject* part = KeshServer::Utilities::GetChildByName(chain, name);
    return part ? part->Get<LineEffect>() : nullptr;
}

}  // namespace

void ChainVisual::FindParts() {
    // Span overwrites the line's tiling, so on a reused object a second reading would take a
    // stretched value for the tiling per unit.
    if (ChainLR) return;
    ChainLR = FindLine(Object(), kChainLinePart);
    EnergyLR = FindLine(Object(), kEnergyLinePart);
    ChainPS = Object().Get<ParticleSystem>();
    if (ChainLR) MaterialTillingPerUnit = ChainLR->Tiling;
}

void ChainVisual::ExpandAnim(const Fighter& from, const Fighter& to) {
    FindParts();
    Expanding = true;
    // Collapsed before it is shown, so that the length of an earlier use doesn't flash up.
    Span(from, to, 0, 0);
    EffectObject(Object()).Show();
    // The start is bound at 0, so the tween's progress arrives as Span's end.
    Tween::Progress(kChainMoveSeconds, WeakBind(this, &ChainVisual::Span, from, to, 0.0f))
        .OnComplete(WeakBind(this, [](ChainVisual& chain) { chain.Expanding = false; }));
}

void ChainVisual::Follow(const Fighter& from, const Fighter& to) {
    if (!Expanding) Span(from, to, 0, 1);
}

void ChainVisual::RemoveAnim(const Fighter& from, const Fighter& to) {
    // Not cleared when the withdrawal ends, so Follow doesn't stretch the fading chain out again.
    Expanding = true;
    EffectObject(Object()).FadeOut(kChainHideSeconds);
    Tween::Progress(kChainMoveSeconds,
                    WeakBind(this, [from, to](ChainVisual& chain, float start) { chain.Span(from, to, start, 1); }));
}

void ChainVisual::Span(const Fighter& from, const Fighter& to, float start, float end) const {
    if (!from || !to) return;
    const float length = glm::distance(from->Chest(), to->Chest());
    Object().SetPosition(from->Chest());
    Object().LookAt(to->Chest());
    for (const Ref<LineEffect>& line : {ChainLR, EnergyLR}) {
        // Points are local: the object stands at one chest and faces the other. Over 10 units, a
        // start of 0.25 and an end of 1 give 2.5 and 10 along forward, and a tiling for 7.5 units.
        if (line) line->Points = {kForward * length * start, kForward * length * end};
    }
    if (ChainLR) ChainLR->Tiling = MaterialTillingPerUnit * length * (end - start);
    if (ChainPS) ChainPS->Shape.Length = length * end;
}

}  // namespace tavo
