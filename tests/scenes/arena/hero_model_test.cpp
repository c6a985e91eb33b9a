/*
 * Spawns the hero model and checks its animations, bones, gear catalogues and item pictures, then
 * drives the scene that lines up several heroes. The single-hero tests begin with Spawn, which
 * fills the hero and animator that they and Bone share. Time passes just when a test steps the
 * engine or waits through the player, so animation events and poses are read after an exact number
 * of seconds. The gear tests compare three sources that have to agree: the hero's catalogues, the
 * bones of the spawned model and the server's world/gear.json.
 */
#include "scenes/arena/hero/hero_model.h"

#include <algorithm>

#include "arena/battle/dresser/character_dresser.h"
#include "arena/battle/fighter/armament.h"
#include "arena/battle/fighter/character_animator.h"
#include "base/scene_helpers.h"
#include "engine/json/data_node.h"
#include "engine/models/model.h"
#include "engine/platform/files.h"
#include "engine/render/rendering.h"
#include "scenes/arena/hero/wardrobe.h"
#include "scenes/dev/heroes_scene.h"
#include "tests/support/engine_test.h"
#include "tests/support/player.h"

namespace tavo {
namespace {

class HeroModelTest : public test::EngineTest {
protected:
    SceneObject& Spawn() {
        hero = SceneObject::Create("Hero", [](SceneObject& object) { AddHeroModel(object, true); });
        animator = hero->Get<Animator>();
        return *hero;
    }
    // Dereferences both the hero and the bone it finds, so Spawn has to come first and the name
    // has to exist.
    SceneObject& Bone(std::string_view name) const { return *KeshServer::Utilities::GetChildByName(*hero, name); }

    Ref<SceneObject> hero;
    Ref<Animator> animator;
};

// Gives the events a state has to raise, in order. Spells and weapon skills raise the same three
// with any weapon, while attacks depend on the family: "Attack1" gives "Shoot" for a bow or a
// staff and "Hit" for the others. A state with neither prefix, such as "Death", gives an empty
// list.
std::vector<std::string> EventsOf(std::string_view state, WeaponFamily family) {
    if (state.starts_with("CastSpell") || state.starts_with("WeaponSkill"))
        return {"SpellStarted", "SpellShoot", "SpellFinished"};
    if (!state.starts_with("Attack")) return {};
    return {family == WeaponFamily::Bow || family == WeaponFamily::Staff ? "Shoot" : "Hit"};
}

TEST_F(HeroModelTest, EverySetHasEveryStateWithItsEventsAndReturnsToIdle) {
    auto& sets = *Spawn().Get<CharacterAnimator>();
    std::vector<std::string> events;
    animator->OnEvent.Add(*hero,
                          [&events](SceneObject&, const AnimationEvent& event) { events.emplace_back(event.Name); });
    // Both loops count through enum values up to a named last one, so an entry added after
    // GreatAxe or WeaponSkill6 isn't tested until the bound moves.
    for (int family = 0; family <= static_cast<int>(WeaponFamily::GreatAxe); ++family) {
        sets.SetAnimationController(family);
        for (int i = 0; i <= static_cast<int>(Animation::WeaponSkill6); ++i) {
            if (static_cast<Animation>(i) == Animation::GenericAttack) continue;
            const std::string_view state = CharacterAnimator::NameOf(static_cast<Animation>(i));
            SCOPED_TRACE(testing::Message() << state << " of set " << family);
            // The listener stays attached for the whole test, so the events of the previous state
            // have to go before the next one plays.
            events.clear();
            animator->Play(state);
            ASSERT_EQ(animator->State(), state);
            // Ten frames of 0.095 s make 0.95 s, the time in which a state has to raise its events
            // and, if it is a passing one, be back in Idle.
            for (int frame = 0; frame < 10; ++frame) engine.Step(0.095f);
            EXPECT_EQ(events, EventsOf(state, static_cast<WeaponFamily>(family)));
            // A state that raised events must have ended by now, and so must "TakeDamage1", which
            // raises none. The others hold until something else is played.
            EXPECT_EQ(animator->State(), !events.empty() || state == "TakeDamage1" ? "Idle" : state);
        }
        animator->Play("Death");
        StepSeconds(2);
        EXPECT_LT(Bone("Head").Position().y, 0.4f);
    }
}

TEST_F(HeroModelTest, TheBowstringFollowsTheDrawingHandUntilTheShot) {
    Spawn().Get<CharacterDresser>()->UpdateCharEquipment({}, {111, kNoItem});
    hero->Get<CharacterAnimator>()->SetAnimationController(static_cast<int>(WeaponFamily::Bow));
    animator->Play("Attack1");
    // The draw is measured at 0.33 s, with the string at the right hand and well away from the
    // left one. By 0.43 s the shot is over: the string is back near the left hand and the arrow is
    // hidden by a scale of 0.
    StepSeconds(0.33f);
    EXPECT_LT(glm::distance(Bone("Nock").Position(), Bone("HandR").Position()), 0.01f);
    EXPECT_GT(glm::distance(Bone("Nock").Position(), Bone("HandL").Position()), 0.7f);
    EXPECT_EQ(Bone("Arrow").LocalScale().x, 1);
    StepSeconds(0.1f);
    EXPECT_LT(glm::distance(Bone("Nock").Position(), Bone("HandL").Position()), 0.25f);
    EXPECT_EQ(Bone("Arrow").LocalScale().x, 0);
}

TEST_F(HeroModelTest, EveryEntryLoadsAndFindsItsSocket) {
    Spawn();
    // The hero is spawned once, so the gear of both sexes has to find its sockets on the same
    // skeleton.
    for (const bool male : {true, false}) {
        for (const EquipmentCatalogue& catalogue : HeroCatalogues(male)) {
            // The cast gives null for a catalogue of another kind, and for an empty one too, so a
            // single test skips both.
            const auto* armor = dynamic_cast<const ArmorPrefabHolder*>(catalogue.get());
            if (!armor) continue;
            for (const ArmorItemPrefab& item : armor->Items) {
                if (item.ItemTexture) EXPECT_FALSE(item.ItemTexture->Pixels().IsEmpty());
                for (const PrefabStringKVP& extra : item.Prefabs) {
                    if (!extra.Prefab) continue;
                    EXPECT_TRUE(KeshServer::Utilities::GetChildByName(*hero, extra.transformName)) << item.ItemId;
                    // The instance isn't used. Building it is the test, as a broken prefab would
                    // fail here.
                    extra.Prefab.Instantiate();
                }
            }
        }
    }
}

TEST_F(HeroModelTest, AllOfTheServersGearHasAPicture) {
    const DataNode gear = DataNode::LoadFile(InstallFolder() / "world/gear.json");
    // Weapons and armour are lists but the shield is a single node, so the three are gathered into
    // one list of kinds.
    std::vector<DataNode> kinds = gear.Items("weapons");
    kinds.push_back(gear["shield"]);
    std::ranges::copy(gear.Items("armour"), std::back_inserter(kinds));
    for (const DataNode& kind : kinds) {
        for (const DataNode& look : kind["looks"].Items()) {
            SpritePtr image;
            for (const EquipmentCatalogue& catalogue : HeroCatalogues()) {
                // The search doesn't stop at a match: if several catalogues know the id, the image
                // of the last one is tested.
                if (const auto* item = catalogue ? catalogue->GetItem(std::stoi(look.Key())) : nullptr)
                    image = item->ItemImage;
            }
            ASSERT_TRUE(image) << look.As<std::string>();
            // Drawing them all takes too long; the last look of each kind stands for the others.
            if (!look.Key().ends_with('3')) continue;
            const auto pixels = image->Source->Pixels().Pixels();
            // More than a 25th of the pixels must be fully opaque. For a picture of 100 by 100
            // that is over 400; half-transparent edges don't count.
            EXPECT_GT(std::ranges::count(pixels, 255, &Pixel::A), std::ssize(pixels) / 25) << look.As<std::string>();
        }
    }
    for (const std::string& weapon : ListModels("heroes/weapons")) EXPECT_TRUE(LoadModel(weapon).RootMesh());
}

TEST_F(HeroModelTest, TheParadeDressesSixHeroesInFewDrawCallsAndPlaysTheirStates) {
    test::Player player;
    BuildHeroesScene(EngineState<Scenes>().Active());
    player.Tap("Dress");
    player.ScreenshotAllSizes("heroes");
    EXPECT_LT(Rendering::PlanFrame().DrawCalls, 100);

    player.Tap("Bare");
    player.Wait(0.2f);
    player.Screenshot("heroes_bare");
    for (const CharacterDresser* each : FindComponents<CharacterDresser>()) {
        EXPECT_EQ(each->EquipedArmorIds[SlotIndex(ItemType::Torso)], kNoItem);
        // An upward axis with y above 0.999 is within about 2.6 degrees of vertical.
        EXPECT_GT(KeshServer::Utilities::GetChildByName(each->Object(), "UpperArmR")->Up().y, 0.999f)
            << "hangs straight";
    }

    player.Tap("Next");
    player.Tap("Next");
    player.Wait(0.1f);
    for (const Animator* each : FindComponents<Animator>()) EXPECT_EQ(each->State(), "Run");
}

}  // namespace
}  // namespace tavo
