#pragma once

#include <cstdint>

#include "engine/ui/controls/recycling_view.h"
#include "engine/ui/draw/image.h"
#include "engine/ui/text/text.h"

namespace tavo {

/// What the row of an open offer and that of a finished one share: the goods and their price.
struct LotViewsHolder : ui::ViewsHolder {
    Ref<ui::Text> Name;
    Ref<ui::Text> Amount;
    Ref<ui::Text> PricePerUnit;
    Ref<ui::Image> ItemImage;

    void CollectViews() override;
    void ShowLot(int itemId, int64_t amount, int64_t pricePerUnit) const;
};

}  // namespace tavo
