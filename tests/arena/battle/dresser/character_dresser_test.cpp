/*
 * Dresses lobby heroes and reads the result back from the scene: the children of bones, the
 * materials, the painted atlas and the stored ids. The fixture starts with a male hero, and tests
 * either pass outfits through Wear or feed a character record to DressCharacter. An outfit
 * replaces the one before it, which lets a test check that nothing of the earlier gear remains.
 * LookRecorder plays the lobby and notes the looks that it is asked to save.
 */
#include "arena/battle/dresser/character_dresser.h"

#include <gmock/gmock.h>

#include "arena/battle/dresser/appearance_keeper.h"
#include "arena/battle/dresser/character_equipment_utils.h"
#include "arena/battle/dresser/enchantment_mesh_holder.h"
#include "arena/battle/dresser/reset_bind_pose.h"
#include "base/scene_helpers.h"
#include "engine/render/components/mesh_renderer.h"
#include "scenes/arena/fighter_template.h"
#include "tests/support/battle_rig.h"
#include "tests/support/engine_test.h"

namespace tavo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Found in the scene as an AppearanceKeeper. It keeps the six ids in the order of the parameters,
// so that a test can compare a whole look at once.
struct LookRecorder : Component, AppearanceKeeper {
    void SaveAppearance(int skin, int beard, int hair, int hairColor, int decalOne, int decalTwo) override {
        Saved.push_back({skin, beard, hair, hairColor, decalOne, decalTwo});
    }

    std::vector<std::array<int, 6>> Saved;
};

class DresserTest : public test::EngineTest {
protected:
    DresserTest() { Spawn(true); }

    // Points hero and dresser at a new hero. The earlier one is not destroyed here.
    void Spawn(bool male) {
        hero = LobbyHeroTemplate(male).Instantiate().Get<CharacterBehaviour>();
        dresser = hero->CharDresser;
    }
    void Wear(std::initializer_list<std::pair<ItemType, int>> items, CharacterDresser::WeaponIds weapons = {-1, -1}) {
        // Starts from the ids of empty slots, so each call describes the whole outfit and a slot
        // left out is taken off. For the weapons, -1 is an empty hand.
        std::vector<int> ids = dresser->EmptyArmorIds();
        for (const auto& [type, id] : items) ids[SlotIndex(type)] = id;
        dresser->UpdateCharEquipment(ids, weapons);
    }
    int Worn(ItemType type) const { return dresser->EquipedArmorIds[SlotIndex(type)]; }
    SceneObject& Bone(std::string_view name) const {
        // The bone must exist, since the result of the search is dereferenced.
        return *KeshServer::Utilities::GetChildByName(hero->Object(), name);
    }
    /// What this frame would draw there.
    std::vector<std::string> ShownOn(std::string_view bone) const {
        std::vector<std::string> names;
        for (const SceneObject* child : Bone(bone).Children()) {
            // Removed gear can hang here, inactive, until the frame ends, so it must not be
            // counted.
            if (child->IsActive()) names.push_back(child->Name());
        }
        return names;
    }
    /// Replaces a slot's catalogue by one whose entry 1 paints its whole rectangle.
    void OfferPaint(ItemType type, Pixel color) {
        // The picture is sized by absolute values, whichever sign the rectangle's extents carry.
        const PixelRect block = CharacterEquipmentUtils::GetTextureRect(type);
        auto catalogue = std::make_shared<ArmorPrefabHolder>();
        catalogue->Items = {
            {{1}, std::make_shared<Texture>(Picture(std::abs(block.Width), std::abs(block.Height), color))}};
        dresser->ItemsAssets[SlotIndex(type)] = catalogue;
    }

    Fighter hero;
    Ref<CharacterDresser> dresser;
};

TEST_F(DresserTest, PaintsLaterSlotsOverEarlierOnesAtScaleOneWhateverTheAtlasSize) {
    constexpr Pixel kRed{255, 0, 0, 255};
    constexpr Pixel kGreen{0, 255, 0, 255};
    OfferPaint(ItemType::Skin, kRed);
    OfferPaint(ItemType::Pants, kGreen);
    OfferPaint(ItemType::Shoulder, kWhitePixel);
    // Alpha 51 is a fifth of 255, so this blue over the green pants leaves 255 * 0.8 = 204 of
    // green and adds 51 of blue, which is the pixel expected at (383, 447).
    OfferPaint(ItemType::Shoe, {0, 0, 255, 51});
    // The base picture is 2100 pixels wide, and the atlas must still come out at 2048.
    hero->Object()
        .Find<MeshRenderer>("SkinnedMesh")
        ->OwnMaterials()[0]
        ->SetTexture("_MainTex", std::make_shared<Texture>(Picture(2100, 1)));
    // A forced id wins over the requested one: skin 5 is asked for below, yet skin 1 is worn and
    // painted.
    dresser->ForcedEquipedArmors = {1};

    Wear({{ItemType::Skin, 5},
          {ItemType::Pants, 1},
          {ItemType::Shoulder, 1},
          {ItemType::Shoe, 1},
          {ItemType::Torso, 5}});
    // Read from LongRobe although the base picture was set on SkinnedMesh, so this also checks
    // that the robe shows the painted atlas.
    const Picture& atlas =
        hero->Object().Find<MeshRenderer>("LongRobe")->SharedMaterials()[0]->GetTexture("_MainTex")->Pixels();
    ASSERT_EQ(atlas.Width(), 2048);
    EXPECT_EQ(atlas.At(383, 447), (Pixel{0, 204, 51, 255}));
    // Columns 511 and 512 lie on either side of the pants' edge, so a shift or a change of scale
    // by a single pixel would show.
    EXPECT_EQ(atlas.At(511, 575), kGreen);
    EXPECT_EQ(atlas.At(512, 575), kRed);
    EXPECT_EQ(atlas.At(1024, 0), Pixel{});
    EXPECT_EQ(Worn(ItemType::Skin), 1);
}

TEST_F(DresserTest, TakingGearOffUndoesAllThatItDid) {
    Spawn(false);
    // Taken before dressing, because the first outfit moves this bone back by 0.1 and the second
    // has to restore it.
    const Vector3 breast = Bone("BreastL").Position();
    Wear({{ItemType::Hair, 0}, {ItemType::Head, 203}, {ItemType::Torso, 403}, {ItemType::Cloak, 602}}, {121, 101});
    // Hair 0 is worn but hidden while the helmet is on, and it shows again below once the head
    // slot is empty.
    EXPECT_THAT(ShownOn("HeadAddHair"), IsEmpty());
    EXPECT_THAT(ShownOn("HeadAdd"), ElementsAre("plate_helm"));
    EXPECT_TRUE(dresser->Cloak->IsActive() && dresser->ShortRobe->IsActive() && !dresser->LongRobe->IsActive());
    EXPECT_EQ(dresser->Cloak->Get<MeshRenderer>()->GetMesh()->Name, "heroes/cloaks/ranger");
    EXPECT_LT(glm::distance(Bone("BreastL").Position(), breast - 0.1f * kForward), 1e-4f);
    EXPECT_EQ(hero->Object().GetAllInChildren<EnchantmentMeshHolder>().size(), 2);

    Wear({{ItemType::Hair, 0}}, {-1, 191});
    EXPECT_THAT(ShownOn("HeadAddHair"), ElementsAre("ponytail"));
    EXPECT_THAT(ShownOn("WeaponAddL"), ElementsAre("round_shield"));
    EXPECT_FALSE(dresser->Cloak->IsActive() || dresser->ShortRobe->IsActive());
    EXPECT_LT(glm::distance(Bone("BreastL").Position(), breast), 1e-4f);
    // Removed parts are gone only after a step, so the children are counted after it. The checks
    // above look at active children alone and need no step.
    Step();
    for (const char* bone : {"HeadAdd", "ChestAdd", "NeckAdd", "WeaponAddR"})
        EXPECT_EQ(Bone(bone).ChildCount(), 0) << bone;
}

TEST_F(DresserTest, StepsFromWhatIsWornThoughOthersMoveTheCursor) {
    Wear({{ItemType::Hair, 3}, {ItemType::Beard, 0}}, {101, -1});
    // Moves the catalogue's cursor away from the worn hair. The step must still start from 3, and
    // it arrives at 0.
    dresser->Catalogue(ItemType::Hair)->GetItem(1);
    dresser->ChangeItem(ItemType::Hair, true);
    EXPECT_EQ(ItemIdOf(dresser->GetEquipedItemFromSO(ItemType::Hair)), 0);
    EXPECT_THAT(ShownOn("HeadAddHair"), ElementsAre("swept"));
    dresser->ChangeItem(ItemType::Weapon);
    EXPECT_THAT(ShownOn("WeaponAddR"), ElementsAre("bearded_axe"));
    for (const ItemType empty : {ItemType::Weapon, ItemType::Belt, ItemType::Head})
        EXPECT_FALSE(dresser->GetEquipedItemFromSO(empty));

    // The colours wrap at both ends: a step back from 0 gives 5, and a step forward from 5 gives
    // 0. The beard takes the colour of the hair.
    EXPECT_EQ(dresser->ChangeHairColor(false), 5);
    EXPECT_EQ(dresser->BeardMat->GetColor("_Color"), dresser->HairColors[5]);
    EXPECT_EQ(dresser->ChangeHairColor(true), 0);
}

TEST_F(DresserTest, DressesFromARecordWhateverItHolds) {
    auto& recorder = SceneObject::Create("Lobby").Add<LookRecorder>();
    KeshServer::ArenaCharacter record;
    record.Appearance = std::make_shared<KeshServer::CharacterAppearance>();
    record.EquipedGear = std::make_shared<KeshServer::CharacterEquipedGear>();
    *record.Appearance = {.SelectedSkinId = 2,
                          .SelectedFaceDecalOne = 99,
                          .SelectedHairColorId = std::numeric_limits<int>::max(),
                          .SelectedFacialHairId = 99,
                          .SelectedHairId = 1};
    // The bow is the main hand's weapon in the record but appears on the left bone, where it keeps
    // the off-hand piece 191 from being shown.
    record.EquipedGear->MainHand = test::Weapon(KeshServer::WeaponType::Bow);
    record.EquipedGear->MainHand->PrefabId = 111;
    record.EquipedGear->OffHand = test::Armour();
    record.EquipedGear->OffHand->PrefabId = 191;
    hero->DressCharacter(record);

    EXPECT_EQ(Worn(ItemType::Skin), 2);
    // Ids that no catalogue holds are survived in different ways: beard 99 stays the worn id, scar
    // 99 still yields an item, and the huge hair colour becomes colour 0.
    EXPECT_EQ(Worn(ItemType::Beard), 99);
    EXPECT_NE(dresser->GetEquipedItemFromSO(ItemType::Scar).value().Item, nullptr);
    EXPECT_EQ(Worn(ItemType::Pants), 800);
    EXPECT_THAT(ShownOn("WeaponAddL"), ElementsAre("hunting_bow"));
    EXPECT_THAT(ShownOn("WeaponAddR"), IsEmpty());
    EXPECT_EQ(dresser->HairMat->GetColor("_Color"), dresser->HairColors[0]);
    // The record brings an appearance of its own, so there is no new look to save.
    EXPECT_THAT(recorder.Saved, IsEmpty());

    record.Appearance->SelectedHairId = 99;
    hero->LoadEquipment(record);
    EXPECT_EQ(hero->EquipedItemIds[SlotIndex(ItemType::Skin)], 2);
    // Unlike the skin, hair 99 is not kept: LoadEquipment turns it into 0, and scar 99 into -1.
    EXPECT_EQ(hero->EquipedItemIds[SlotIndex(ItemType::Hair)], 0);
    EXPECT_EQ(hero->EquipedItemIds[SlotIndex(ItemType::Scar)], -1);
}

TEST_F(DresserTest, ALookThatWasNeverChosenIsDrawnAndHandedToTheLobby) {
    KeshServer::ArenaCharacter record;
    hero->DressCharacter(record);
    // This test has made no keeper yet, so a look must be drawn even when there is none to hand it
    // to.
    EXPECT_NE(Worn(ItemType::Beard), -1);

    // Created after the first hero was dressed, so Saved holds the look of the second alone.
    auto& recorder = SceneObject::Create("Lobby").Add<LookRecorder>();
    Spawn(false);
    hero->DressCharacter(record);
    EXPECT_NE(Worn(ItemType::Skin), -1);
    // One look is saved, with -1 for the beard of a hero that is not male and 0 for the hair
    // colour.
    EXPECT_THAT(recorder.Saved, ElementsAre(std::array{Worn(ItemType::Skin), -1, Worn(ItemType::Hair), 0,
                                                       Worn(ItemType::Scar), Worn(ItemType::FaceFeature)}));
}

TEST_F(DresserTest, CopyPoseTakesWorldRotationsByName) {
    SceneObject& reference = SceneObject::Create("Reference");
    reference.AddChild("Head").SetEulerAngles({0, 90, 0});
    // A world rotation, though Chest hangs under Head: its yaw stays -90 and its forward direction
    // is -x. Taken as a local one, it would cancel the parent's 90 and face +z.
    reference.Child(0).AddChild("Chest").SetEulerAngles({0, -90, 0});
    auto& tool = hero->Object().Add<ResetBindPose>();
    tool.OwnRootBone = Bone("Root");
    tool.ReferenceRootBone = reference;
    tool.CopyPose();
    EXPECT_NEAR(Bone("Head").Forward().x, 1, 1e-4);
    EXPECT_NEAR(Bone("Chest").Forward().x, -1, 1e-4);
    // The reference has no Hips, so that bone keeps its own direction.
    EXPECT_NEAR(Bone("Hips").Forward().z, 1, 1e-4);
}

}  // namespace
}  // namespace tavo
