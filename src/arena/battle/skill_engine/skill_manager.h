#pragma once

#include <memory>
#include <vector>

#include "arena/battle/fighter/character_animator.h"
#include "arena/battle/fighter/team.h"
#include "arena/battle/skill_engine/arena_effect.h"
#include "arena/battle/skill_engine/skills_vfx_prefab_holder.h"
#include "engine/time/tween.h"
#include "protocol/records/arena_character.h"

namespace tavo {

class ArenaSkill;

/// One fighter's skill engine: it chooses a skill, carries its cast through the events of the cast animation, and
/// keeps the fighter's buffs and afflictions.
class SkillManager final : public Component {
public:
    /// Takes the skills that the fighter has built, and casts the passive ones.
    void Init(CharacterBehaviour& currentChar, const Team& alliedTeam, const Team& enemyTeam);
    void CastPassiveSkills();
    /// A hidden copy of an effect, which leaves the scene with this engine; none for an id that the catalogue lacks.
    SceneObject* CopyEffect(Vfx id);

    /// True while a cast is under way or when a skill has just been chosen.
    bool CheckSkills();
    bool IsCasting() const { return isCasting_; }
    void SetSpellAnimation(Animation animation, float animationSpeed) const;
    void SetAnimatorSpeed(float animationSpeed) const;
    void SpellStarted();
    void SpellShoot();
    void SpellFinished();
    /// Gives up the cast without the pause that follows a finished one.
    void DropCast();

    /// Removes the effects that have expired and updates the others.
    void CheckBuffsDebuffs();
    void ClearBuffs();
    void ClearAfflictions();

    /// The bonuses less the maluses.
    KeshServer::UpdatedCharacterAttributes GetModifiedAttributes() const;
    /// The factor on the attack interval.
    float GetAttackSpeedModifier() const;
    int GetWeaponDamage() const;
    int GetSpellDamage() const;
    int GetHealAmount() const;
    Fighter GetCurrentTarget() const;

    int OnBeforeDeliverDamage(int inputDamage, bool magicDmg, CharacterBehaviour* target, bool melee) const;
    int OnBeforeRecieveDamage(int inputDamage, bool magicDmg, CharacterBehaviour& source, bool melee) const;
    /// Whether every buff lets the fighter die.
    bool OnBeforeDeath() const;

    /// Finding a stun or a silence drops the cast.
    bool IsStunned() { return IsInterruptedBy(&ArenaAffliction::Stunned); }
    bool IsSilenced() { return IsInterruptedBy(&ArenaAffliction::Silenced); }
    bool IsRooted() const { return Suffers(&ArenaAffliction::Rooted); }

    void OnCreate() override;
    void OnDestroy() override;

    std::shared_ptr<const SkillsVFXPrefabHolder> VFXHolder;
    std::vector<std::shared_ptr<ArenaSkill>> CharacterSkills;
    std::vector<std::shared_ptr<ArenaSkill>> PassiveSkills;
    std::vector<std::shared_ptr<ArenaBuff>> ActiveBuffs;
    std::vector<std::shared_ptr<ArenaAffliction>> ActiveAfflictions;
    Team AlliedTeam;  ///< With the fighter itself.
    Team EnemyTeam;
    Fighter CurrentCharacter;

private:
    bool Suffers(bool ArenaAffliction::* flag) const;
    bool IsInterruptedBy(bool ArenaAffliction::* flag);
    int Net(int ArenaBuff::* bonus, int ArenaAffliction::* malus) const;

    std::shared_ptr<ArenaSkill> skillToBeCasted_;
    bool isCasting_ = false;
    float lastCastTime_ = 0;  ///< Game time at which the last cast finished.
    Tween fallback_;
    std::vector<Ref<SceneObject>> effectCopies_;
};

}  // namespace tavo
