#pragma once

#include <algorithm>
#include <concepts>
#include <vector>

#include "engine/ui/controls/recycling_view.h"

namespace tavo::ui {

/// A recycling list or grid over `Data`. Derive from it and fill a row in UpdateViewsHolder.
template <class Item, std::derived_from<ViewsHolder> Holder = ViewsHolder>
class ListAdapter : public RecyclingView {
public:
    /// Call Refresh after changing it directly.
    std::vector<Item> Data;

    int ItemCount() const override { return static_cast<int>(Data.size()); }

    void SetItems(std::vector<Item> items) {
        Data = std::move(items);
        Refresh();
    }

    /// Indices and counts are clamped to the list.
    void AddItemsAt(int index, const std::vector<Item>& items) {
        Data.insert(Data.begin() + std::clamp(index, 0, ItemCount()), items.begin(), items.end());
        Refresh();
    }

    void RemoveItemsFrom(int index, int count) {
        const int first = std::clamp(index, 0, ItemCount());
        Data.erase(Data.begin() + first, Data.begin() + first + std::clamp(count, 0, ItemCount() - first));
        Refresh();
    }

    /// In the order of their items.
    std::vector<Holder*> VisibleRows() const {
        std::vector<Holder*> rows;
        for (const auto& holder : ShownHolders()) rows.push_back(static_cast<Holder*>(holder.Get()));
        return rows;
    }

protected:
    /// Makes a row from the template, adding a `Holder` if that has none.
    virtual Holder& CreateViewsHolder([[maybe_unused]] int itemIndex) {
        auto& holder = InstantiateRow().template GetOrAdd<Holder>();
        holder.CollectViews();
        return holder;
    }

    /// Shows `Data[row.ItemIndex]`.
    virtual void UpdateViewsHolder(Holder& row) = 0;

private:
    ViewsHolder& MakeHolder(int itemIndex) final { return CreateViewsHolder(itemIndex); }
    void FillHolder(ViewsHolder& holder) final { UpdateViewsHolder(static_cast<Holder&>(holder)); }
};

}  // namespace tavo::ui
