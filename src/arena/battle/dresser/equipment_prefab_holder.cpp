/*
 * Finds catalogue entries by id, position, step or chance, and keeps the shared cursor InnerIndex
 * on the entry found. Stepping goes on from wherever the last lookup, by whichever user, left that
 * cursor. Subclasses supply only Count and At.
 */
#include "arena/battle/dresser/equipment_prefab_holder.h"

#include "engine/core/random.h"

namespace tavo {

std::optional<EquipmentPrefabHolder::IndexedItem> ListedPrefabHolder::GetItemAndIndex(int id) {
    const EquipmentItemPrefab* item = GetItem(id);
    // Valid only after GetItem, which sets InnerIndex. An unknown id gives a filled optional with
    // null and -1, not nullopt.
    return IndexedItem{item, InnerIndex};
}

const EquipmentItemPrefab* ListedPrefabHolder::GetItem(int id) {
    for (InnerIndex = 0; InnerIndex < Count(); ++InnerIndex) {
        if (At(InnerIndex).ItemId == id) return &At(InnerIndex);
    }
    InnerIndex = -1;
    return nullptr;
}

std::optional<EquipmentPrefabHolder::IndexedItem> ListedPrefabHolder::ChangeItem(bool next) {
    if (Count() == 0) return std::nullopt;
    // In C++ the remainder keeps the sign: of 5 entries, stepping back from 0 gives -1, which
    // becomes 4.
    const int index = (InnerIndex + (next ? 1 : -1)) % Count();
    return GetItemByIndex(index < 0 ? index + Count() : index);
}

std::optional<EquipmentPrefabHolder::IndexedItem> ListedPrefabHolder::GetItemByIndex(int index) {
    if (index < 0 || index >= Count()) return std::nullopt;
    InnerIndex = index;
    return IndexedItem{&At(index), index};
}

std::optional<EquipmentPrefabHolder::IndexedItem> ListedPrefabHolder::GetRandomItem() {
    return GetItemByIndex(Random::Shared().Range(0, Count()));
}

}  // namespace tavo
