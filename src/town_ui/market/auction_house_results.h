#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "engine/ui/controls/list_adapter.h"
#include "engine/ui/draw/image.h"
#include "engine/ui/text/text.h"

namespace tavo {

struct AHResultViewHolder : ui::ViewsHolder {
    Ref<ui::Text> PricePerUnitText;
    Ref<ui::Text> Amount;
    Ref<ui::Image> BackgroundImage;
    Ref<ui::Image> HightlightedImage;

    void CollectViews() override;
};

/// A unit price and the amount on offer at it.
using PriceRow = std::pair<int64_t, int64_t>;

/// The order book of the item last searched for.
class AuctionHouseResults : public ui::ListAdapter<PriceRow, AHResultViewHolder> {
public:
    Ref<SceneObject> NoReultsText;
    Color EvenColor;
    Color OddColor;
    std::vector<bool> Highlighted;  ///< For each row, whether the amount to buy takes from it.

    void SetItems(std::vector<PriceRow> pairs);
    void Clear();
    void SetNoResults() const;
    /// Marks the first `count` rows and no others.
    void HighLightResults(int count);

protected:
    void UpdateViewsHolder(AHResultViewHolder& row) override;

private:
    void ShowHighlight(const AHResultViewHolder& row) const;
};

}  // namespace tavo
