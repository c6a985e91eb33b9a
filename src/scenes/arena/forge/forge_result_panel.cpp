/*
 * Builds the hidden panel that presents a forged item. The forge manager fills in the icon, the
 * name and the values, while a component on the panel listens to the manager's ResultShown event
 * and runs the show: it colours the rarity, rays and glow, sets off sparks, springs the window and
 * the item open and plays a sound. The two share the item's icon, which the manager fills and the
 * show scales.
 */
#include "scenes/arena/forge/forge_result_panel.h"

#include "core/settings/sound_manager.h"
#include "engine/time/clock.h"
#include "scenes/arena/flourish/sparks.h"
#include "scenes/arena/forge/rarity_looks.h"
#include "scenes/arena/lobby/item_widgets.h"
#include "scenes/kit/kit.h"

namespace tavo {
namespace {

using namespace kit;

constexpr float kShowcaseWeight = 0.8f;  ///< Beside the values' 1.
constexpr float kResultIconSide = 112;
constexpr float kBeyondTheScreen = 1000;

/// The show around a new item.
class Unveiling : public Component {
public:
    Ref<SceneObject> Window;
    Ref<SceneObject> Item;
    Ref<ui::Image> Rays;
    Ref<ui::Image> Glow;
    Ref<SparkBurst> Sparks;
    Ref<ui::Text> Rarity;
    // Loaded along with the component, so the first unveiling doesn't have to wait for it.
    std::shared_ptr<const AudioClip> Sound = AudioClip::Load("effects/item_forged");

    void Play(const KeshServer::ArenaEquipmentItem& item) const {
        // Rarities count from 1 and the looks from 0, so rarity 3 takes look 2, Mythic. The clamp
        // sends 0 to Common and anything above 4 to Legendary instead of reading outside the
        // array.
        const int grade = std::clamp(static_cast<int>(item.Rarity), 1, static_cast<int>(kRarityLooks.size()));
        const auto& [name, tint] = kRarityLooks[grade - 1];
        Rarity->SetText(name);
        Rarity->SetColor(tint);
        Rays->SetColor(tint);
        Glow->SetColor(tint);
        Sparks->Play();
        PopIn(*Window, 0.8f, 0.25f);
        // The item starts smaller and takes longer than the window, so it is still growing when
        // the window has come to rest.
        PopIn(*Item, 0.2f, 0.55f);
        // Without a sound manager or its effects source the show goes on in silence.
        if (const auto* sounds = SoundManager::Existing(); sounds && sounds->SFXAS) sounds->SFXAS->PlayOnce(*Sound);
    }

    void OnFrame() override {
        constexpr float kDegreesPerSecond = 14;
        // The angle comes straight from the clock and not from the last frame, so it doesn't
        // drift; a full turn takes about 26 seconds.
        Rays->Object().SetLocalEulerAngles({0, 0, -kDegreesPerSecond * Clock::RealNow()});
    }
};

// The label that holds the value is named after the section, so "Armor" gives "ArmorVal". The
// labels are not bound one by one, only the column around them is, so these names are what tells
// them apart.
Node ValueSection(const std::string& name, std::string title, std::string icon) {
    return Row(name,
        {
            Icon("Icon", std::move(icon), 20),
            Label("Title", std::move(title)).OneLine().Grow(),
            Label(name + "Val", "", Style::Strong).TextSize(18).OneLine(),
        })
        .Gap(6)
        .Grow();
}

Node ResultValues() {
    return Column("Values",
        {
            ValueSection("Armor", "Armor", "gear/armor"),
            ValueSection("MagicRes", "Magic Resist", "gear/magic_resistance"),
            ValueSection("Damage", "Damage", "gear/damage"),
            ValueSection("AttackSpeed", "Attack Speed", "gear/attack_speed"),
            ValueSection("Strength", "Strength", "gear/strength"),
            ValueSection("Dexterity", "Dexterity", "gear/dexterity"),
            ValueSection("Intellect", "Intellect", "gear/intellect"),
            ValueSection("Vitality", "Vitality", "gear/vitality"),
        })
        .Gap(0)
        .On(Backing::Inset)
        .Pad(10, 6);
}

Node Showcase(EquipmentForgeUIManager& forge, Unveiling& show) {
    // Keeps its nodes on one centre, 24 above the middle, which leaves room for the caption below.
    // The item and the sparks go through it as well, so that light, item and burst stay aligned.
    const auto behindItem = [](const Node& node, float side) {
        return node.Size(side).At(ui::kCentre, {0, 24}).Untouchable();
    };
    return Group("Showcase",
        {
            Group("Light",
                {
                    behindItem(Art("Glow", "skin/glow"), 210).Bind(show.Glow),
                    behindItem(Art("Rays", "forge/rays"), 250).Bind(show.Rays),
                    Node("Embers").With<RisingEmbers>().Tint(theme::kGold),
                })
                .Fill(2)
                .Clip(),
            behindItem(ItemIcon("ArenaItemIcon", kResultIconSide), kResultIconSide)
                .Bind(forge.ResultItemIcon)
                .Bind(show.Item),
            Column("Caption",
                {
                    Label("ItemName", "", Style::Title).TextSize(18).OneLine().Centred().Bind(forge.ItemName),
                    Label("Rarity", "", Style::Hud).TextSize(14).Centred().Bind(show.Rarity),
                })
                .Gap(0)
                .Dock(ui::kBottom, 8),
            behindItem(Node("Sparks").With<SparkBurst>().Tint(theme::kGold), 420).Bind(show.Sparks),
        })
        .On(Backing::Inset)
        .Expand(kShowcaseWeight);
}

}  // namespace

Node ForgeResultPanel(EquipmentForgeUIManager& forge) {
    return Owned<Unveiling>("Result",
        [&forge](Unveiling& show) {
            // The show subscribes for itself, so the manager needs to know nothing about it.
            forge.ResultShown.Add(show, &Unveiling::Play);
            const Node values = Column("Details",
                {
                    ResultValues().Grow().Bind(forge.ValueTextsHolder),
                    TextButton("Equip", "Equip", Hue::Green, "helmet")
                        .OnClick(forge, &EquipmentForgeUIManager::OnEquipResult),
                })
                                    .Gap(6);
            const Node window = Dialog("PopUp", "Forged!", {480, 296},
                {
                    CloseButton().OnClick(forge, &EquipmentForgeUIManager::OnCloseResult),
                    Row("Item", {Showcase(forge, show), values.Expand()}).Grow(),
                });
            // The panel fills only its parent, so the shade reaches 1000 units beyond each edge to
            // cover the rest of the screen. It stays outside the window, which alone is bound for
            // the spring, and so does not grow with it.
            return Group("", {Modal("Shade").Fill(-kBeyondTheScreen), window.Bind(show.Window)});
        })
        .Fill()
        .Order(1)
        .Hidden()
        .Bind(forge.ResultPanelHolder);
}

}  // namespace tavo
