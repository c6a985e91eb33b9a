#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/sprite.h"
#include "engine/scene/object_template.h"

namespace tavo {

/// A model and the bone that it hangs under, or, without a model, the name of a special body operation.
struct PrefabStringKVP {
    ObjectTemplate Prefab;
    std::string transformName;
};

/// An entry of a catalogue.
struct EquipmentItemPrefab {
    int ItemId = 0;
    SpritePtr ItemImage;  ///< Optional.
};

struct ArmorItemPrefab : EquipmentItemPrefab {
    TexturePtr ItemTexture;  ///< Optional; as large as its slot's rectangle of the atlas.
    std::vector<PrefabStringKVP> Prefabs;
};

struct HelmetArmorPrefab : ArmorItemPrefab {
    bool RemoveHair = false;
    bool RemoveFacialHair = false;
};

struct WeaponItemPrefab : EquipmentItemPrefab {
    /// The first one's model is placed; the bones of all are cleared when the weapon is taken away.
    std::vector<PrefabStringKVP> WeaponPrefabs;
};

/// What a hero can wear in one slot, by the server's ids. All its users share it, cursor and all. This base holds
/// nothing and answers nothing.
class EquipmentPrefabHolder {
public:
    // clang-format off
    enum class ItemType {
        Skin, Eyebrow, Scar, Beard, FaceFeature, Hair, Eye, Head, Pants, Shoulder, Torso, Shoe, Glove,
        RobeLong, RobeShort, Belt, Cloak, Weapon,
    };
    // clang-format on

    /// None and −1 for an id that no entry carries.
    struct IndexedItem {
        const EquipmentItemPrefab* Item = nullptr;
        int Index = -1;
    };

    virtual ~EquipmentPrefabHolder() = default;

    // Each of these leaves the cursor on the entry that it returns.
    virtual std::optional<IndexedItem> GetItemAndIndex(int /*id*/) { return std::nullopt; }
    virtual const EquipmentItemPrefab* GetItem(int /*id*/) { return nullptr; }
    /// The entry after or before the cursor, wrapping around.
    virtual std::optional<IndexedItem> ChangeItem(bool /*next*/) { return std::nullopt; }
    virtual std::optional<IndexedItem> GetItemByIndex(int /*index*/) { return std::nullopt; }
    virtual std::optional<IndexedItem> GetRandomItem() { return std::nullopt; }

    int InnerIndex = 0;  ///< The cursor.
    ItemType EqupmentType = ItemType::Skin;
};

using ItemType = EquipmentPrefabHolder::ItemType;
using EquipmentCatalogue = std::shared_ptr<EquipmentPrefabHolder>;

inline constexpr int kNoItem = -1;

/// A slot's place among a dresser's catalogues and ids.
constexpr size_t SlotIndex(ItemType type) {
    return static_cast<size_t>(type);
}

/// The id of a lookup's entry, or kNoItem.
inline int ItemIdOf(const std::optional<EquipmentPrefabHolder::IndexedItem>& found) {
    return found && found->Item ? found->Item->ItemId : kNoItem;
}

/// The lookups of the catalogues that answer them.
class ListedPrefabHolder : public EquipmentPrefabHolder {
public:
    std::optional<IndexedItem> GetItemAndIndex(int id) override;
    const EquipmentItemPrefab* GetItem(int id) override;
    std::optional<IndexedItem> ChangeItem(bool next) override;
    std::optional<IndexedItem> GetItemByIndex(int index) override;
    std::optional<IndexedItem> GetRandomItem() override;

private:
    virtual int Count() const = 0;
    virtual const EquipmentItemPrefab& At(int index) const = 0;
};

/// Serves the slots of appearance and of armour, the head's too.
class ArmorPrefabHolder final : public ListedPrefabHolder {
public:
    std::vector<ArmorItemPrefab> Items;

private:
    int Count() const override { return static_cast<int>(Items.size()); }
    const EquipmentItemPrefab& At(int index) const override { return Items[index]; }
};

/// Whatever is held in a hand, shields included.
class WeaponPrefabHolder final : public ListedPrefabHolder {
public:
    std::vector<WeaponItemPrefab> Weapons;

private:
    int Count() const override { return static_cast<int>(Weapons.size()); }
    const EquipmentItemPrefab& At(int index) const override { return Weapons[index]; }
};

/// Answers no lookup, so it cannot dress a hero.
class HelmetPrefabHolder final : public EquipmentPrefabHolder {
public:
    std::vector<HelmetArmorPrefab> Items;
};

}  // namespace tavo
