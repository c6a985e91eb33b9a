/*
 * Groups the store panel's references: the panel, its two ad offers, and the coin and diamond
 * buttons with their texts.
 */
#pragma once

#include "town_ui/widgets/widget_refs.h"

namespace tavo {

struct StoreWidgets {
    Ref<ui::Rectangle> StorePanel;
    Ref<ui::FadeGroup> CoinAdButton;
    Ref<ui::FadeGroup> DiamondAdButton;
    std::vector<Ref<ui::Button>> CoinButtons;
    std::vector<Ref<ui::Button>> DiamondButtons;
    std::vector<Ref<ui::Text>> CoinValues;  ///< One for each of CoinButtons.
    std::vector<Ref<ui::Text>> DiamondValues;
};

}  // namespace tavo
