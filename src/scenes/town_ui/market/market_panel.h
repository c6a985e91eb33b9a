#pragma once

#include "scenes/town_ui/town_layout.h"

namespace tavo {

kit::Node MarketPanel(const TownLayout& layout);

/// Its tabs: the item picker with the order book and the two forms, and the player's own offers and sales.
kit::Node TradingTab(const TownLayout& layout);
kit::Node MyAuctionsTab(const TownLayout& layout);

}  // namespace tavo
