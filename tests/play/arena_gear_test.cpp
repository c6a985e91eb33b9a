/*
 * Drives the gear panel of the lobby's Character tab: opening a slot, equipping from its list, and
 * deleting by holding a button. Each test checks what the panel reads against the saved hero or
 * the requests sent. The list reuses its rows, so tests look a row up by its item's look each time
 * they need it.
 */
#include "arena/battle/dresser/character_dresser.h"
#include "arena/battle/fighter/character_behaviour.h"
#include "arena/hub/gear/arena_equipment_list_adapter.h"
#include "protocol/messages/arena_requests.h"
#include "tests/support/lobby_fixture.h"

namespace tavo {
namespace {

class GearPlay : public test::LobbyFixture {
public:
    static constexpr int kPlateHelm = 203;
    static constexpr int kDawnblade = 123;
    static constexpr int kGreatsword = 141;
    static constexpr int kStormsplitter = 153;

    // Enters the lobby itself, so a test calls it once and after any Prepare. Another slot is then
    // reached by closing the panel and tapping its button.
    void OpenSlot(const std::string& slot) {
        EnterLobby();
        player.Tap("Tabs/Character");
        player.Tap("GearButtons/" + slot);
        player.Wait(0.3f);
    }

    static ArenaEquipmentListAdapter& List() { return *Lobby().ArenaUIMan->LayoutMapper->ArenaItemsList; }

    /// Scrolls to the row of the item with that look.
    ArenaEquipmentViewsHolder& RowOf(int look) {
        // The list must hold an item of that look; of several, the first is taken.
        const auto item = std::ranges::find(List().Data, look, &KeshServer::ArenaEquipmentItem::ArchetypeId);
        const auto index = static_cast<int>(item - List().Data.begin());
        List().ScrollTo(index, 0.5f, 0.5f);
        player.Step(2);
        const auto rows = List().VisibleRows();
        // Visible rows follow each other by item index: if the first shows item 5, item 7 is at 7
        // - 5 = 2. The row may be filled with another item later, so the reference is good only
        // until the list changes.
        return *rows.at(index - rows.at(0)->ItemIndex);
    }

    void HoldDelete(int look, float seconds) {
        // The point is taken once, before the press, so the finger stays put even when rows move
        // beneath it.
        player.HoldAt(Vector2(RowOf(look).DeleteButton->Object().Position()), seconds);
        player.Step(3);
    }

    // Counts what was sent, refused or not.
    size_t Deletions() const { return server.Requests<KeshServer::DeleteArenaItemRequest>().size(); }
};

TEST_F(GearPlay, EquipsAHelmetIntoAnEmptySlotThatShowsNothingOfTheItemBefore) {
    Prepare([](server::Player& owner) { server::AddGear(owner, kPlateHelm, KeshServer::ItemRarity::Mythic); });
    // A filled slot is opened first, so that the panel has an item's details to clear when the
    // empty one follows.
    OpenSlot("Chest");
    ASSERT_TRUE(player.SeesWidget("CurrentlyEquiped/ItemImage"));
    player.Tap("ChangeGear/Close");
    player.Tap("GearButtons/Helmet");
    EXPECT_FALSE(player.SeesWidget("CurrentlyEquiped/ItemImage"));
    EXPECT_EQ(player.Reads("CurrentlyEquiped/ArmorVal"), "-");
    EXPECT_FALSE(player.SeesWidget("Items/Delete"));
    EXPECT_TRUE(player.SeesWidget("Items/RareRarity"));
    player.ScreenshotAllSizes("gear_empty_slot");

    player.Tap("Items/Equip");
    player.WaitUntil([&] { return player.SeesWidget("Items/Equiped"); });
    const auto helmet = SavedHero().EquipedGear->Helmet;
    ASSERT_TRUE(helmet);
    EXPECT_EQ(player.Reads("CurrentlyEquiped/ArmorVal"), std::to_string(helmet->BonusArmor));
    EXPECT_EQ(Lobby().ArenaUIMan->CharDresser->EquipedArmorIds[SlotIndex(ItemType::Head)], kPlateHelm);
    player.Tap("ChangeGear/Close");
    EXPECT_TRUE(player.SeesWidget("Helmet/ItemImage"));
}

TEST_F(GearPlay, AWeaponReadsAsRangedOnlyBeyondARangeOfThree) {
    OpenSlot("MainHand");
    // The limit itself still counts as melee, so 3.0 and 3.01 must read differently. The list is
    // filled again after each change, since the ranges are set behind its back.
    for (const auto& [range, word] : {std::pair{3.0f, "Melee"}, {3.01f, "Ranged"}}) {
        for (const auto& weapon : Lobby().Inventory().Weapons()) weapon->Range = range;
        Lobby().ArenaUIMan->OnChangeGear(kMainHandSlot);
        EXPECT_EQ(RowOf(kGreatsword).RangeVal->GetText(), word);
    }
}

TEST_F(GearPlay, ATwoHandedWeaponFillsBothHandsAndGoesIntoBattle) {
    OpenSlot("OffHand");
    player.Tap(RowOf(kGreatsword).EquipButton->Object());
    player.Step(3);
    // Only the main hand is saved with the sword; the off hand's picture further down is a matter
    // of display.
    EXPECT_FALSE(SavedHero().EquipedGear->OffHand);
    player.Tap("ChangeGear/Close");
    const ArenaUI& screen = *Lobby().ArenaUIMan;
    EXPECT_EQ(screen.CEOffHand->ItemImage->GetSprite(), screen.CEMainHand->ItemImage->GetSprite());
    const auto [least, most] = Lobby().SpawnedChar->MainHandDamages;
    EXPECT_EQ(player.Reads("DamageValue"), fmt::format("{}-{}", most, least));

    player.Tap("Tabs/Battle");
    EXPECT_TRUE(Fight().TeamA.front()->Weapons().Wields(KeshServer::WeaponType::GreatSword));
}

TEST_F(GearPlay, OnlyAFullHoldMakesRoomInAFullInventory) {
    const KeshServer::ArenaInventory start = ServerPlayer().Arena.Inventory;
    Prepare([&start](server::Player& owner) {
        // Leaves exactly two places for the swords below. With 6 items and a limit of 30, i runs
        // from 6 to 27, which makes 28, and the two swords make 30. The looks run from 102 to 182
        // in tens, so none is mistaken for a look named above.
        for (int i = static_cast<int>(start.Gear.size()); i < start.InventoryLimit - 2; ++i) {
            server::AddGear(owner, 102 + i % 9 * 10, static_cast<KeshServer::ItemRarity>(1 + i % 4));
        }
        for (const int look : {kStormsplitter, kDawnblade})
            server::AddGear(owner, look, KeshServer::ItemRarity::Legendary);
    });
    OpenSlot("MainHand");
    const ui::Text& size = *Lobby().ArenaUIMan->LayoutMapper->InventoryLimits;
    EXPECT_EQ(size.GetText(), fmt::format("Inventory size: <color=red>{0}/{0}", start.InventoryLimit));
    player.ScreenshotAllSizes("gear_full");

    RowOf(kStormsplitter);
    player.ScreenshotAllSizes("gear_legendary");

    HoldDelete(kDawnblade, 1.5f);
    HoldDelete(kDawnblade, 1.5f);
    EXPECT_EQ(Deletions(), 0U);
    HoldDelete(kDawnblade, 4.5f);
    EXPECT_EQ(Deletions(), 1U) << "the item that moves up under the finger stays";
    EXPECT_FALSE(player.Sees("Dawnblade"));
    EXPECT_EQ(size.GetText(), fmt::format("Inventory size: {}/{}", start.InventoryLimit - 1, start.InventoryLimit));
}

TEST_F(GearPlay, AHoldEndsWhenItsRowIsFilledAgain) {
    OpenSlot("MainHand");
    RowOf(kGreatsword);
    Tween::DelayedCall(1, WeakBind(Lobby().ArenaUIMan, [this](ArenaUI& screen) {
                           player.Screenshot("gear_hold");
                           screen.OnChangeGear(kMainHandSlot);
                       }));
    // A hold of 2.1 seconds is enough for this sword, as the last test shows. The list is refilled
    // at 1 second, which leaves 2.5, so the old hold must neither go on nor start afresh under the
    // same finger.
    HoldDelete(kGreatsword, 3.5f);
    EXPECT_EQ(Deletions(), 0U);
}

TEST_F(GearPlay, LeavingWithThePanelOpenGivesTheTownItsCountersBack) {
    OpenSlot("Chest");
    EXPECT_FALSE(player.SeesWidget("Counters/Icon"));
    player.Tap("Leave");
    WaitForScene(TavoScenes::Map);
    EXPECT_TRUE(player.SeesWidget("Counters/Icon"));
}

TEST_F(GearPlay, RefusalsLeaveThePanelAsItWas) {
    OpenSlot("MainHand");
    RowOf(kGreatsword);
    // Read after scrolling to the row, because the text includes the rows in view and the later
    // calls scroll to the same place.
    const std::string before = player.Reads("ChangeGear");
    Refuse<KeshServer::DeleteArenaItemRequest>();
    HoldDelete(kGreatsword, 2.1f);
    EXPECT_EQ(Deletions(), 1U);
    Refuse<KeshServer::UpdateCharacterRequest>();
    player.Tap(RowOf(kGreatsword).EquipButton->Object());
    player.Step(3);
    EXPECT_EQ(player.Reads("ChangeGear"), before);
}

}  // namespace
}  // namespace tavo
