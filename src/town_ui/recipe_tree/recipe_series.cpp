/*
 * Walks a recipe depth first and writes it as a flat list of series, where a node's id names the
 * series of its children. The main series holds just the root; each craftable walked then adds one
 * series, with its components first and its resources after them. Amounts are multiplied on the
 * way down, so a node tells the total for one root item. A walk object serves one call, since its
 * result is moved out at the end.
 */
#include "town_ui/recipe_tree/recipe_series.h"

#include <unordered_map>
#include <unordered_set>

#include <fmt/format.h>

#include "engine/core/numbers.h"

namespace tavo {
namespace {

using KeshServer::CraftableItem;
using Lorvane::Data;

class RecipeWalk {
public:
    RecipeWalk(const KeshServer::List<CraftableItem>& craftables, RecipeForm form)
        : craftables_(craftables), form_(form) {}

    std::vector<Lorvane::Series> From(const CraftableItem& item) {
        series_.push_back({Lorvane::kMainSeries, {}});
        const Data& root = Add(
            0,
            {.id = std::to_string(item.CraftableId), .name = item.Name, .CraftableId = item.CraftableId, .Root = true});
        CreateSeriesAndDataFromItem(item, root);
        return std::move(series_);
    }

private:
    /// Adds the series of `parent`, a node of `item`.
    void CreateSeriesAndDataFromItem(const CraftableItem& item, const Data& parent) {
        // An index, because the recursion below appends to series_ and may move its elements. The
        // nodes themselves are on the heap, so references to them stay valid.
        const size_t own = series_.size();
        series_.push_back({parent.id, {}});
        above_.insert(item.CraftableId);
        for (const auto& component : item.RequiredComponents) {
            const int id = component->RequiredItemId;
            // A component needed 3 times by a parent needed 2 times gets 6.
            const Data& node =
                Add(own, {.id = fmt::format("{}p{}", id, item.CraftableId),
                          .CraftableId = id,
                          .RequiredAmount = SaturatingMultiply(parent.RequiredAmount, component->AmountRequired)});
            if (form_ == RecipeForm::Short || above_.contains(id)) continue;
            if (const auto recipe = KeshServer::FindBy(craftables_, &CraftableItem::CraftableId, id)) {
                CreateSeriesAndDataFromItem(*recipe, node);
            }
        }
        // Only the path from the root counts, so a sibling may walk the same craftable again.
        above_.erase(item.CraftableId);
        for (size_t resource = 0; resource < KeshServer::kResourceCount; ++resource) {
            const int64_t amount = KeshServer::ValueAt(item.RequiredResources, resource);
            if (amount <= 0) continue;
            Add(own, {.id = fmt::format("{}res{}", item.CraftableId, resource),
                      .ResourceId = static_cast<int>(resource),
                      .RequiredAmount = SaturatingMultiply(parent.RequiredAmount, amount)});
        }
    }

    /// A recipe may occur at several places with different amounts, so a repeated id gets a number.
    const Data& Add(size_t series, Data node) {
        // The second "7p3" becomes "7p3#2". With equal ids both would name one child series, and
        // GetSeriesDictionary would keep just the first, with its amounts.
        if (const int uses = ++uses_[node.id]; uses > 1) node.id += fmt::format("#{}", uses);
        node.expend = true;
        return *series_[series].dataList.emplace_back(std::make_shared<Data>(std::move(node)));
    }

    const KeshServer::List<CraftableItem>& craftables_;
    RecipeForm form_;
    std::vector<Lorvane::Series> series_;
    std::unordered_set<int> above_;  ///< The craftables from the root to the one being walked.
    std::unordered_map<std::string, int> uses_;
};

}  // namespace

std::vector<Lorvane::Series> RecipeSeries(const CraftableItem& item, const KeshServer::List<CraftableItem>& craftables,
                                          RecipeForm form) {
    return RecipeWalk(craftables, form).From(item);
}

}  // namespace tavo
