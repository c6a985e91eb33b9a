#pragma once

#include <string_view>

namespace tavo {

/// The ids of the skill effect catalogue, assets/effects/skill_effects.json. Every effect plays when it is shown, and
/// a lasting one fades about a second after StopParticles. Each projectile (…Bolt, …Arrow, Fireball) points along its
/// z; whoever flies it adds the WeaponProjectile.
enum class Vfx {
    TestDamage = 0,
    TestHeal = 1,
    TestPassive = 2,

    // Mage
    Fireball = 3,
    FireballImpact = 4,
    ArcaneBolt = 5,
    ArcaneImpact = 6,
    FireShield = 7,
    FlamingWeapon = 8,  ///< For EnchantmentMeshHolder.
    FireNova = 9,
    Firestorm = 10,

    // Warlock
    ShadowBolt = 11,
    ShadowImpact = 12,
    SoulBolt = 13,
    SoulImpact = 14,
    PlagueCasting = 15,
    BloodPlague = 16,
    LifeDrain = 17,  ///< Streams from its root to the child kForceFieldPart, wherever that is put.
    AgonyCasting = 18,
    Agony = 19,
    Shadowstorm = 20,

    // Priest
    HolyCasting = 21,
    Smite = 22,
    HolyHeal = 23,  ///< At the feet.
    AbsorbShield = 24,
    RadiantHeal = 25,  ///< At the chest.
    CurseCasting = 26,
    ShadowCurse = 27,
    HolyNova = 28,
    Vengeance = 29,

    // Assassin
    AssassinSlash = 30,
    TwinSlash = 31,
    VanishSmoke = 32,
    ReappearSmoke = 33,
    PoisonBomb = 34,
    PoisonedWeapon = 35,  ///< For EnchantmentMeshHolder.
    Poisoned = 36,
    DemonSpeed = 37,
    BladeWhirl = 38,
    DemonSpeedGround = 40,

    // Ranger
    VolleyArrow = 41,
    VolleyImpact = 42,
    FocusCasting = 43,  ///< Druids and Guardians use it too.
    PowerArrow = 44,
    HeavyImpact = 45,  ///< Also the shield bash.
    AimCasting = 46,
    StunArrow = 47,
    ShatterImpact = 48,  ///< Also the sunder strike.
    StunCasting = 49,
    HuntersMark = 50,  ///< Shows until it is hidden.
    RicochetArrow = 51,
    RicochetImpact = 52,
    ArrowBarrage = 53,

    // Druid
    ThornArrow = 54,
    NatureCasting = 55,
    ThornImpact = 56,
    SilencingArrow = 57,
    SilenceImpact = 58,  ///< Also the silencing strike.
    Lightning = 59,      ///< Along its z. The first ParticleSystem takes SizePerAxis, the second Shape.Length.
    LightningImpact = 60,
    Regrowth = 61,
    HealingRain = 62,
    Starfall = 63,

    // Warrior
    WarriorSlash = 64,
    CrushingBlow = 65,  ///< At the feet, for a two-handed weapon.
    RendingBlow = 66,   ///< At the feet.
    Cleave = 67,
    Enrage = 68,
    Berserk = 69,

    // Guardian
    ChainOfTrust = 70,  ///< A ParticleSystem on the root (Shape.Length) and a LineEffect on each chain part.
    ChainOfPain = 71,   ///< Built like ChainOfTrust.
    ThunderSlam = 72,
    UndyingRage = 73,
    ArmorUp = 74,  ///< One unit above the chest.

    // Paladin
    CrusaderBlow = 75,   ///< At the feet, for a two-handed weapon.
    CrusaderSlash = 76,  ///< At the feet.
    HolyStrike = 77,
    HolyLance = 78,
    HolyBurst = 79,
    DevotionAura = 80,
    HeavensAura = 81,
};

inline constexpr std::string_view kForceFieldPart = "ForceField";
/// The links. Its Points run from (0, 0, 0) to (0, 0, 1), so its Tiling is that of one unit of length.
inline constexpr std::string_view kChainLinePart = "LineRenderer1";
/// The beam along the links.
inline constexpr std::string_view kEnergyLinePart = "LineRenderer2";

}  // namespace tavo
