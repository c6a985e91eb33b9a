/*
 * Checks how ApplyEnchant hands the free effects of a pool to a weapon's meshes, and how each
 * effect's emission shape follows the mesh and the part that it belongs to.
 */
#include "arena/battle/dresser/enchantment_mesh_holder.h"

#include "engine/effects/effect_recipe.h"
#include "engine/effects/particle_system.h"
#include "tests/support/engine_test.h"

namespace tavo {
namespace {

using EnchantmentMeshHolderTest = test::EngineTest;

TEST_F(EnchantmentMeshHolderTest, TheFirstMeshesGetTheFreeEffectsShapedAsTheirPartsLie) {
    SceneObject& weapon = SceneObject::Create("Weapon");
    weapon.SetLocal({4, 5, 6}, FromEuler({0, 90, 0}), Vector3(2));
    SceneObject& blade = weapon.AddChild("Blade");
    blade.SetLocal({0, 1, 0}, FromEuler({30, 0, 0}), {1, 3, 1});
    auto& holder = weapon.Add<EnchantmentMeshHolder>();
    // Three meshes meet two free effects, so the third gets none. The second has no part, yet it
    // still receives an effect with its own surface.
    holder.Meshes = {{Mesh::Dynamic(), blade}, {Mesh::Dynamic(), {}}, {Mesh::Dynamic(), blade}};
    KeshServer::Utilities::ObjectPool pool(3);
    KeshServer::Utilities::FillPool(pool, LoadEffect("skills/flaming_weapon"), nullptr, true);
    // An active effect counts as taken, which leaves pool[1] and pool[2].
    pool[0]->SetActive(true);

    ASSERT_EQ(holder.ApplyEnchant(pool), (std::vector{pool[1], pool[2]}));
    // The effect itself lies exactly on the weapon. The blade's offset, turn and scale go into the
    // emission shape as local values, so (0, 1, 0) is expected there and the weapon's scale of 2
    // does not enter it.
    EXPECT_EQ(pool[1]->WorldMatrix(), weapon.WorldMatrix());
    EXPECT_EQ(pool[2]->GetInChildren<ParticleSystem>()->Shape.Surface, holder.Meshes[1].MeshShape);
    for (const ParticleSystem* system : pool[1]->GetAllInChildren<ParticleSystem>()) {
        EXPECT_TRUE(system->IsEmitting());
        EXPECT_EQ(system->Shape.Type, EmissionShapeType::Mesh);
        EXPECT_EQ(system->Shape.Surface, holder.Meshes[0].MeshShape);
        EXPECT_EQ(system->Shape.Position, Vector3(0, 1, 0));
        EXPECT_NEAR(system->Shape.Rotation.x, 30, 1e-3f);
        EXPECT_EQ(system->Shape.Scale, Vector3(1, 3, 1));
    }
}

}  // namespace
}  // namespace tavo
