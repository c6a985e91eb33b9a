/*
 * Turns wardrobe.json into one catalogue per slot for men and for women, and a list of hair
 * colours. ReadSlots passes each entry to ReadArmor, and weapons go through ReadWeapon. Both
 * describe what to attach by callbacks, which instantiate the models later, and armour paint is
 * likewise drawn by a callback. The result is a Wardrobe held as engine state, to which the
 * functions at the end give access.
 */
#include "scenes/arena/hero/wardrobe.h"

#include <map>

#include "arena/battle/dresser/bow_string.h"
#include "arena/battle/dresser/character_equipment_utils.h"
#include "arena/battle/dresser/cloak_cut.h"
#include "arena/battle/dresser/enchantment_mesh_holder.h"
#include "base/text_edits.h"
#include "engine/json/data_node.h"
#include "engine/platform/files.h"
#include "engine/render/components/mesh_renderer.h"
#include "engine/render/picture_formats.h"
#include "engine/scene/engine.h"
#include "scenes/arena/hero/gear_pictures.h"
#include "scenes/arena/hero/hero_parts.h"

namespace tavo {
namespace {

// Weapon is not in the table: weapons are read from a list of their own, and a slot with that name
// fails here like an unknown one.
ItemType SlotNamedBy(const DataNode& slot) {
    using enum ItemType;
    static const std::map<std::string, ItemType> kSlots{{"Skin", Skin}, {"Scar", Scar}, {"Beard", Beard},
        {"FaceFeature", FaceFeature}, {"Hair", Hair}, {"Head", Head}, {"Pants", Pants}, {"Shoulder", Shoulder},
        {"Torso", Torso}, {"Shoe", Shoe}, {"Glove", Glove}, {"Cloak", Cloak}};
    if (!kSlots.contains(slot.Key())) slot.Fail("unknown slot");
    return kSlots.at(slot.Key());
}

/// The entry's drawing, in which its "colors" replace others, so that one drawing serves every skin tone.
Picture PaintEntry(const DataNode& entry, PixelRect block) {
    std::string svg = ReadAsset("heroes/textures/" + entry["texture"].As<std::string>() + ".svg");
    // The swaps edit the SVG's text one after another, so a later one also changes what an earlier
    // one has put in: a to b followed by b to c turns a into c.
    for (const DataNode& swap : entry.Items("colors")) ReplaceAll(svg, swap.Key(), swap.As<std::string>());
    std::optional<Picture> picture = RasteriseSvg(svg);
    // The texture was created with the rectangle's size before anything was drawn, so the drawing
    // has to match it exactly.
    if (!picture || picture->Width() != block.Width || picture->Height() != block.Height)
        entry["texture"].Fail("expected a drawing as large as the slot's rectangle");
    return std::move(*picture);
}

/// A name that ends in * stands for the sockets of both sides.
std::vector<WornModel> ReadWornModels(const DataNode& entry) {
    std::vector<WornModel> worn;
    for (const DataNode& attached : entry.Items("attach")) {
        std::string socket = attached.Key();
        if (socket.ends_with('*')) {
            // "ShoulderAdd*" gives ShoulderAddR here and ShoulderAddL by the shared line below,
            // both with the same model. A name without the star reaches only that line, unchanged.
            socket.back() = 'R';
            worn.push_back({socket, attached.As<std::string>()});
            socket.back() = 'L';
        }
        worn.push_back({socket, attached.As<std::string>()});
    }
    return worn;
}

ObjectTemplate WornTemplate(const std::string& model, ItemType slot, const std::string& cloak) {
    // The template is named after the last part of the path: "cloaks/knight" gives "knight".
    // Without a slash, rfind returns npos, and adding 1 wraps it to 0, which keeps the whole name.
    // The callback captures copies because it runs after the arguments are gone.
    return {model.substr(model.rfind('/') + 1), [=](SceneObject& object) {
                HeroPart(model).AddTo(object);
                // What fits closely adds nothing to the body's shadow but a draw call.
                if (slot != ItemType::Head && slot != ItemType::Shoulder && slot != ItemType::Hair)
                    object.Get<MeshRenderer>()->SetShadows(ShadowCasting::Off);
                if (!cloak.empty()) object.Add<CloakCut>().Cloth = HeroPart(cloak).RootMesh();
            }};
}

ArmorItemPrefab ReadArmor(const DataNode& entry, ItemType slot) {
    entry.AllowOnly({"id", "texture", "colors", "attach", "operations", "cloak"});
    ArmorItemPrefab item{{.ItemId = entry["id"].As<int>()}};
    ArmorDisplay display{.Slot = slot, .Models = ReadWornModels(entry)};
    if (entry.Has("texture")) {
        const PixelRect block = CharacterEquipmentUtils::GetTextureRect(slot);
        // The item and its picture share this one texture. The entry and the rectangle are
        // captured by value, since the painting outlives this call.
        item.ItemTexture = display.Paint =
            std::make_shared<Texture>(block.Width, block.Height, [entry, block] { return PaintEntry(entry, block); });
    }
    display.Garment = entry.Get<std::string>("cloak", "");
    // This has to run before the operations are read: here Garment is still the cloak that the
    // templates need, while a robe below replaces it for the picture only.
    for (const WornModel& worn : display.Models)
        item.Prefabs.push_back({WornTemplate(worn.Model, slot, display.Garment), worn.Socket});
    for (const DataNode& operation : entry.Items("operations")) {
        item.Prefabs.push_back({.transformName = operation.As<std::string>()});
        if (item.Prefabs.back().transformName == "AddLongRobe") display.Garment = "long_robe";
        if (item.Prefabs.back().transformName == "AddShortRobe") display.Garment = "short_robe";
    }
    // Relies on the order of ItemType: slots before Head get no picture. The display is moved
    // from, so nothing may use it afterwards.
    if (slot >= ItemType::Head) item.ItemImage = ArmorPicture(std::move(display));
    return item;
}

WeaponItemPrefab ReadWeapon(const DataNode& entry) {
    entry.AllowOnly({"id", "model", "shield"});
    const auto name = entry["model"].As<std::string>();
    const bool isShield = entry.Get("shield", false);
    // One template serves both hands. Shields get no EnchantmentMeshHolder, and only a model with
    // a child called Nock gets a BowString.
    const ObjectTemplate weapon(name, [name, isShield](SceneObject& object) {
        const Model model = HeroPart("weapons/" + name);
        model.AddTo(object);
        if (!isShield) object.Add<EnchantmentMeshHolder>().Meshes = {{model.RootMesh()}};
        if (object.Find("Nock")) object.Add<BowString>();
    });
    return {{entry["id"].As<int>(), WeaponPicture("weapons/" + name, isShield)},
        {{weapon, "WeaponAddR"}, {weapon, "WeaponAddL"}}};
}

void ReadSlots(const DataNode& slots, std::vector<EquipmentCatalogue>& catalogues) {
    for (const DataNode& slot : slots.Items()) {
        auto catalogue = std::make_shared<ArmorPrefabHolder>();
        catalogue->EqupmentType = SlotNamedBy(slot);
        for (const DataNode& entry : slot.Items())
            catalogue->Items.push_back(ReadArmor(entry, catalogue->EqupmentType));
        // Replaces whatever stood at this index and does not merge, so a slot listed again wins as
        // a whole. The list must already be long enough, as nothing here makes it grow.
        catalogues[SlotIndex(catalogue->EqupmentType)] = catalogue;
    }
}

struct Wardrobe {
    Wardrobe() {
        const DataNode file = DataNode::LoadAsset("heroes/wardrobe.json");
        auto weapons = std::make_shared<WeaponPrefabHolder>();
        weapons->EqupmentType = ItemType::Weapon;
        for (const DataNode& entry : file["weapons"].Items()) weapons->Weapons.push_back(ReadWeapon(entry));
        // Leaves an empty place for each index below Weapon, so that the push lands exactly on
        // Weapon's own index.
        Male.resize(SlotIndex(ItemType::Weapon));
        Male.push_back(std::move(weapons));
        ReadSlots(file["both"], Male);
        // The copy shares the catalogues by pointer. It has to come after "both" and before
        // "male": the two reads that follow then replace entries in one list without touching the
        // other.
        Female = Male;
        ReadSlots(file["male"], Male);
        ReadSlots(file["female"], Female);
        HairColors = file["hairColors"].AsList<Color>();
    }

    std::vector<EquipmentCatalogue> Male;
    std::vector<EquipmentCatalogue> Female;
    std::vector<Color> HairColors;
};

}  // namespace

const std::vector<EquipmentCatalogue>& HeroCatalogues(bool male) {
    return male ? EngineState<Wardrobe>().Male : EngineState<Wardrobe>().Female;
}

const std::vector<Color>& HeroHairColors() {
    return EngineState<Wardrobe>().HairColors;
}

TexturePtr BareSkin(bool male) {
    // The cast is unchecked and holds because the weapon catalogue stands last, not first. The
    // first slot needs at least one entry, or at(0) throws.
    return static_cast<const ArmorPrefabHolder&>(*HeroCatalogues(male).front()).Items.at(0).ItemTexture;
}

}  // namespace tavo
