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

    Ref<LineEffect> ChainLR;   ///< The links.
    Ref<LineEffect> EnergyLR;  ///< The beam along them.
    Ref<ParticleSystem> ChainPS;
    float MaterialTillingPerUnit = 1;
    bool Expanding = true;  ///< While it grows or withdraws.

private:
    void FindParts();
    /// Draws the part between two fractions of the way.
    void Span(const Fighter& from, const Fighter& to, float start, float end) const;
};

}  // namespace tavo
