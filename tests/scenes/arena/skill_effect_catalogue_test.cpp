/*
 * Instantiates skill effects from the shared catalogue and checks that their particles start and
 * stop in time and that the parts which skills look up by name exist. Show adds a new instance to
 * the scene at each call, and HasParticles looks through the whole tree below an effect. The last
 * test builds a small holder of its own to fix how duplicate ids are resolved.
 */
#include "scenes/arena/skill_effect_catalogue.h"

#include <algorithm>

#include "engine/effects/line_effect.h"
#include "engine/effects/particle_system.h"
#include "tests/support/engine_test.h"

namespace tavo {
namespace {

class SkillEffectCatalogueTest : public test::EngineTest {
protected:
    static SceneObject& Show(Vfx id) { return SkillEffectCatalogue()->GetVFX(id).Instantiate(); }

    static bool HasParticles(const SceneObject* effect) {
        // The count itself serves as the condition: one system with a living particle is enough.
        return std::ranges::any_of(effect->GetAllInChildren<ParticleSystem>(), &ParticleSystem::ParticleCount);
    }
};

TEST_F(SkillEffectCatalogueTest, EveryIdShowsSomethingAtOnceAndDiesDownWhenStopped) {
    // The ids have a gap at 39, which must give an empty prefab. The loop below steps over it,
    // since its assertion would stop the test there.
    constexpr int kUnusedId = 39;
    EXPECT_FALSE(SkillEffectCatalogue()->GetVFX(Vfx{kUnusedId}));
    std::vector<const SceneObject*> effects;
    for (int id = 0; id <= static_cast<int>(Vfx::HeavensAura); ++id) {
        if (id == kUnusedId) continue;
        ASSERT_TRUE(SkillEffectCatalogue()->GetVFX(Vfx{id})) << id;
        effects.push_back(&Show(Vfx{id}));
    }
    StepSeconds(0.1f);
    for (const SceneObject* effect : effects) EXPECT_TRUE(HasParticles(effect)) << effect->Name();

    // The effects play for 4.1 s in all before they are stopped, and the particles left then have
    // 1.5 s to die. The list holds plain pointers, so no effect may destroy itself before the last
    // check.
    StepSeconds(4);
    for (const SceneObject* effect : effects) StopParticles(*effect);
    StepSeconds(1.5f);
    for (const SceneObject* effect : effects) EXPECT_FALSE(HasParticles(effect)) << effect->Name();
}

TEST_F(SkillEffectCatalogueTest, EffectsHaveThePartsThatTheSkillsReachFor) {
    EXPECT_TRUE(Show(Vfx::LifeDrain).Find(kForceFieldPart));

    const std::vector bolt = Show(Vfx::Lightning).GetAllInChildren<ParticleSystem>();
    // The systems are told apart by their order in the tree, so the size is checked before
    // indexing.
    ASSERT_GE(bolt.size(), 2);
    EXPECT_EQ(bolt[0]->Settings.Facing, ParticleFacing::Along);
    EXPECT_EQ(bolt[1]->Shape.Type, EmissionShapeType::Line);

    for (const Vfx id : {Vfx::ChainOfTrust, Vfx::ChainOfPain}) {
        const SceneObject& chain = Show(id);
        ASSERT_TRUE(chain.Get<ParticleSystem>());
        EXPECT_EQ(chain.Get<ParticleSystem>()->Shape.Type, EmissionShapeType::Line);
        for (const std::string_view part : {kChainLinePart, kEnergyLinePart}) {
            ASSERT_TRUE(chain.Find<LineEffect>(part));
            EXPECT_EQ(chain.Find<LineEffect>(part)->Points, (std::vector{Vector3(0), kForward}));
        }
    }
}

TEST_F(SkillEffectCatalogueTest, TheFirstOfTwoEntriesWithOneIdCounts) {
    // Both entries carry the id Smite, and the lookup has to return "First", so the order of the
    // list decides.
    const SkillsVFXPrefabHolder holder{{{Vfx::Smite, {"First", {}}}, {Vfx::Smite, {"Second", {}}}}};
    EXPECT_EQ(holder.GetVFX(Vfx::Smite).Name(), "First");
}

}  // namespace
}  // namespace tavo
