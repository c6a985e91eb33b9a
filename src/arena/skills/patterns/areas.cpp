/*
 * Times and places the area damage of novas and ground zones. A nova strikes once around the
 * caster, while a storm picks a fixed centre at release and strikes there in equal ticks. In both,
 * the hit's value is settled at release but its victims are looked up when it lands, so foes can
 * walk out or in.
 */
#include "arena/skills/patterns/areas.h"

namespace tavo {

void Nova::Release() {
    After(0.2f, WeakBind(this, &Nova::Burst, ValueAs(kSpell)));
    ExplosionVFX.HideAfter(3);
}

void Nova::DescribeValues(SkillDescription& text) {
    text.Line(DamageDescriptor, ValuesOfAllLevels()).Line("Radius", Radius);
}

std::optional<Vector3> ZoneSkill::Aim(const Team& team, float radius) const {
    // Foes at 0 and 10 with radius 2 have their middle at 5, where the circle would hold neither,
    // so the current foe's position is used.
    if (const Team living = Living(team); !living.empty()) {
        Vector3 sum(0);
        for (const Fighter& fighter : living) sum += fighter->Position();
        const Vector3 middle = sum / static_cast<float>(living.size());
        if (!LivingWithin(living, middle, radius).empty()) return middle;
    }
    return Foe() ? std::optional(Foe()->Position()) : std::nullopt;
}

void ZoneSkill::OpenZone(const EffectObject& visual, float visibleSeconds, Vector3 spellPosition,
                         const std::function<void()>& tick) const {
    const Quaternion heading = FromEuler({0, Yaw(spellPosition - Caster().Position()), 0});
    visual.MoveTo(spellPosition).Turn(heading).Show().HideAfter(visibleSeconds);
    for (int second = 1; second <= kTicks; ++second) After(static_cast<float>(second), tick);
}

void Storm::OpenStorm(const EffectObject& visual, float visibleSeconds) {
    const std::optional<Vector3> spellPosition = Aim(Foes(), AtLevel(Radius));
    if (!spellPosition) return;
    // A value of 90 becomes three ticks of 30, and a foe who leaves after the first takes only 30.
    OpenZone(visual, visibleSeconds, *spellPosition,
             WeakBind(this, &Storm::DeliverDamage, ValueAs(kSpell).DividedBy(kTicks), *spellPosition));
}

void Storm::DeliverDamage(const Hit& hit, Vector3 spellPosition) const {
    hit.Land(LivingWithin(Foes(), spellPosition, AtLevel(Radius)));
}

void Storm::DescribeValues(SkillDescription& text) {
    text.Line(DamageDescriptor, ValuesOfAllLevels()).Line("Radius", Radius);
}

}  // namespace tavo
