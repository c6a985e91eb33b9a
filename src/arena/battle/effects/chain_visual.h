#pragma once

#include "arena/battle/fighter/team.h"
#include "engine/effects/line_effect.h"
#include "engine/effects/particle_system.h"

namespace tavo {

/// Stretches the chain effect of its object from one fighter's chest to another's.
class ChainVisual final : public Component {
public:
    /// Shows the chain and lets it grow towards `to`.
    void ExpandAnim(const Fighter& from, const Fighter& to);
    /// Keeps it taut, except while it grows or withdraws.
    void Follow(const Fighter& from, const Fighter& to);
    /// Withdraws it towards `to`, and hides it a little later.
    void RemoveAnim(const Fighter& from, const Fighter& to);

private:
    void FindParts();
    /// Draws the part between two fractions of the way.
    void Span(const Fighter& from, const Fighter& to, float start, float end) const;

    Ref<LineEffect> chainLine_;
    Ref<LineEffect> energyLine_;
    Ref<ParticleSystem> sparks_;
    float tilingPerUnit_ = 1;
    bool expanding_ = true;
};

}  // namespace tavo
