/*
 * Times a full change of a hero's equipment, with the engine step after it, against copying 1024 ×
 * 1024 Vector4 values.
 */
#include <cstring>
#include <vector>

#include "arena/battle/dresser/character_dresser.h"
#include "benchmarks/figure.h"
#include "engine/scene/engine.h"
#include "scenes/arena/hero/hero_model.h"

namespace tavo::bench {
namespace {

/// The last entry of each catalogue that shows something: plate armour, a hair, a beard and both decals.
std::vector<int> FullArmour(const CharacterDresser& dresser) {
    // A slot without an ArmorPrefabHolder, or whose items have nothing to show, keeps the id it
    // gets here.
    std::vector<int> ids = dresser.EmptyArmorIds();
    for (size_t slot = 0; slot < ids.size(); ++slot) {
        const auto* catalogue = dynamic_cast<const ArmorPrefabHolder*>(dresser.ItemsAssets[slot].get());
        if (!catalogue) continue;
        for (const ArmorItemPrefab& item : catalogue->Items) {
            // Each match overwrites the one before, so the last item with a texture or prefabs
            // wins.
            if (item.ItemTexture || !item.Prefabs.empty()) ids[slot] = item.ItemId;
        }
    }
    return ids;
}

const Figure kDressVsCopy("dress_vs_copy", AtMost(10), [] {
    constexpr CharacterDresser::WeaponIds kSwordAndShield{123, 193};
    Engine engine;
    auto& dresser =
        *SceneObject::Create("Hero", [](SceneObject& object) { AddHeroModel(object, true); }).Get<CharacterDresser>();
    const std::vector<int> armour = FullArmour(dresser);
    const auto dress = [&] {
        dresser.UpdateCharEquipment(armour, kSwordAndShield);
        engine.Step(0);  // Destroys what was taken off.
    };

    const std::vector<Vector4> atlas(size_t{1024} * 1024, Vector4(0.5f));
    std::vector<Vector4> copy(atlas.size());
    // The pointer is volatile, so the compiler cannot tell where the copy goes and drop the memcpy
    // as unused.
    Vector4* volatile target = copy.data();
    return TimeRatio(dress, [&] { std::memcpy(target, atlas.data(), atlas.size() * sizeof(Vector4)); });
});

}  // namespace
}  // namespace tavo::bench
