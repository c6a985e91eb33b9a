#include "arena/skills/patterns/areas.h"

namespace tavo {

void Nova::Release() {
    After(0.2f, WeakBind(this, &Nova::Burst, ValueAs(kSpell)));
    Explosion.HideAfter(3);
}

void Nova::DescribeValues(SkillDescription& text) {
    text.Line(DamageDescriptor, ValuesOfAllLevels()).Line("Radius", Radius);
}

ZoneSkill::ZoneSkill(const SkillSetup& setup, int tags, CastAnimation animation, Requirement requirement, Vfx zone,
                     float visibleSeconds)
    : ClassSkill(setup, tags, animation, requirement), zone_(LoadEffect(zone)), visibleSeconds_(visibleSeconds) {}

std::optional<Vector3> ZoneSkill::Aim(const Team& team, float radius) const {
    if (const Team living = Living(team); !living.empty()) {
        Vector3 sum(0);
        for (const Fighter& fighter : living) sum += fighter->Position();
        const Vector3 middle = sum / static_cast<float>(living.size());
        if (!LivingWithin(living, middle, radius).empty()) return middle;
    }
    return Foe() ? std::optional(Foe()->Position()) : std::nullopt;
}

void ZoneSkill::ShowZone(Vector3 spot) const {
    zone_.MoveTo(spot).Turn(FromEuler({0, Yaw(spot - Caster().Position()), 0})).Show().HideAfter(visibleSeconds_);
}

void Storm::OpenStorm() {
    if (const auto spot = Aim(Foes(), AtLevel(Radius))) OpenZone(*spot, AtLevel(Radius), Foes(), ValueAs(kSpell));
}

void Storm::DescribeValues(SkillDescription& text) {
    text.Line(DamageDescriptor, ValuesOfAllLevels()).Line("Radius", Radius);
}

}  // namespace tavo
