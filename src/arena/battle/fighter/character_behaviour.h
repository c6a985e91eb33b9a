#pragma once

#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "arena/battle/fighter/armament.h"
#include "arena/battle/fighter/character_animator.h"
#include "arena/battle/fighter/team.h"
#include "engine/scene/object_template.h"
#include "protocol/records/arena_character.h"

namespace tavo {

class BattleManager;
class CharacterDresser;
class FloatingDamageTextManager;
class HealthBarBehaviour;
class NavigationAgent;
class SkillManager;
class WeaponProjectile;

/// One fighter of a battle, or the hero's model in the lobby. Its object also carries its CharacterAnimator and its
/// SkillManager, and in a battle a NavigationAgent and a NavigationObstacle.
class CharacterBehaviour final : public Component {
public:
    using DamageRange = std::array<int, 2>;  ///< Least and most, both possible.

    /// For a battle or, with InMain, for the lobby.
    void Init(std::shared_ptr<KeshServer::ArenaCharacter> character);
    /// Builds the hero's skills and casts the passive ones.
    void InitSkillManager(const Team& alliedTeam, const Team& enemyTeam, bool teamA);

    /// Shows the hero's look and gear. Whatever of the look was never chosen is drawn at random.
    void DressCharacter(const KeshServer::ArenaCharacter& character) const;

    /// For development: a random outfit with the animation set of its weapons.
    void CreateFakeChar() const;
    /// For development: notes the hero's skin and hair in EquipedItemIds.
    void LoadEquipment(const KeshServer::ArenaCharacter& character);

    /// `showNum` asks for the dealt-damage number. Ignored by the dead and once the match has ended.
    void ReceiveDamage(int damage, bool magicDmg, bool showNum, CharacterBehaviour& source, bool melee);
    /// Health may rise above its maximum.
    void ReceiveHeal(int healAmount, bool showNum, const CharacterBehaviour& source);
    /// Hits the victim of the last attack.
    void InflictDamage(int dmg, bool magicDmg, bool showNum, bool melee);
    void RefreshHealthBar() const;

    /// Base attributes, gear and active effects, worked out afresh.
    KeshServer::UpdatedCharacterAttributes GetUpdatedCharacterAttributes() const;
    int CalculateDamageAfterReduction(int inputDamage, bool magic) const;
    /// Brings the attack interval, the damage ranges and the maximum health up to date.
    void ArenaMainUpdate();

    /// Plays `animation` once.
    void SetAnimation(Animation animation, float animationSpeed) const;
    void SetAnimationSpeed(float animationSpeed) const;
    void SetAnimationController(int index) const;
    /// The lobby's pose.
    void SetIdleAnim() const { SetAnimation(Animation::IdleNoWeapon, 1); }

    Vector3 Position() const { return Object().Position(); }
    /// Where missiles and effects aim.
    Vector3 Chest() const { return ProjectileTarget->Position(); }
    float DistanceTo(const CharacterBehaviour& other) const { return glm::distance(Position(), other.Position()); }
    bool IsHurt() const { return Health < MaxHealth; }
    int MissingHealth() const;
    float HealthFraction() const { return static_cast<float>(Health) / static_cast<float>(MaxHealth); }
    const KeshServer::CharacterEquipedGear& Gear() const;
    Armament Weapons() const { return Armament(Gear()); }
    const std::string& PublicId() const;

    // Development aids; all but the last two replace the fighter's skills by a set of that class.
    void DEBUG_CreateWarrior() const;
    void DEBUG_CreateGuardian() const;
    void DEBUG_CreatePaladin() const;
    void DEBUG_CreateMage() const;
    void DEBUG_CreateWarlock() const;
    void DEBUG_CreatePriest() const;
    void DEBUG_CreateAssassin() const;
    void DEBUG_CreateDruid() const;
    void DEBUG_CreateRanger() const;
    void DEBUG() const {}
    void ShootProjectile() const {}

    void OnCreate() override;
    void OnFrame() override;
    void OnDestroy() override;

    // Set by the template.
    Ref<SceneObject> ProjectileTarget;
    float SafeDistance = 0;  ///< Reach beyond Range; within it a foe counts as near for melee skills.
    float Range = 0;         ///< A ranged weapon's replaces it.
    float RotationSpeed = 10;
    Ref<HealthBarBehaviour> HealthBar;  ///< Optional.
    /// What a missile looks like; a ranged weapon of any other type shoots what a bow does.
    std::map<KeshServer::WeaponType, ObjectTemplate> ProjectileLooks;

    // Set by whoever spawns it.
    bool InMain = false;     ///< The lobby's model.
    bool TeamA = false;      ///< On the player's side.
    bool UsersChar = false;  ///< The player's own hero.
    Fighter EnemyTarget;     ///< The nearest living foe.

    std::shared_ptr<KeshServer::ArenaCharacter> ArenaChar;
    Ref<SkillManager> SkillMan;
    Ref<CharacterAnimator> CharAnimator;
    Ref<CharacterDresser> CharDresser;
    std::vector<int> EquipedItemIds;  ///< By ItemType.
    Ref<NavigationAgent> NavAgent;
    Ref<BattleManager> BManager;
    Ref<FloatingDamageTextManager> FloatingTextManager;

    int MaxHealth = 0;
    int Health = 0;
    bool Dead = false;

    bool Melee = true;
    bool DualWiewlding = false;
    bool MainHandHitting = true;
    bool PerformingAutoAttack = false;
    float AttackSpeed = 0;     ///< Seconds between attacks.
    float LastHitTime = -500;  ///< Game time.
    DamageRange MainHandDamages{};
    DamageRange OffHandDamages{};
    Fighter EnemyTargetAtAnimationStart;  ///< Who takes the attack that is under way.
    Ref<SceneObject> ProjectilePrefab;    ///< The template and the launch point of its missiles.
    std::vector<Ref<WeaponProjectile>> ProjectilePool;

private:
    // character_behaviour.cpp
    void InitiateSkills() const;
    void OnDeath();

    // character_debug.cpp
    void ReplaceSkills(const KeshServer::Dictionary<int, int>& levels) const;

    // character_numbers.cpp
    void CheckAttackSpeed();
    void CheckWeaponDamage();
    void CheckHealth();

    // character_combat.cpp
    void CheckWeaponAnimation();
    void FillProjectilePool(KeshServer::WeaponType weapon);
    void Fight();
    // The fighter's questions to its skill engine.
    bool CheckSkills() const;
    void CheckBuffsDebuffs() const;
    bool CheckIfStunned() const;
    bool CheckIfSilenced() const;
    bool CheckIfRooted() const;
    void CheckAutoHit();
    void PerformAutoAtack();
    void RotateTowards(const CharacterBehaviour& target) const;
    /// Switches to a continuous state, which cuts off any attack.
    void KeepPlaying(Animation state);
    /// Whether it was moving.
    bool Halt() const;
    void FinishAttack();
    void OnSwingLanded();
    void OnHitDelivered(bool ranged);
    void OnBowFired();
};

}  // namespace tavo
