#pragma once

#include "scenes/town_ui/town_layout.h"

// What is on the screen all the time.
namespace tavo {

/// "Buttons": all of the HUD that lies over the map.
kit::Node TownButtons(const TownLayout& layout);
/// The way back, shown in the arena.
kit::Node ArenaTopBar(const TownLayout& layout);

/// The player's picture, level and experience.
kit::Node PlayerBadge(const TownLayout& layout);
/// How full the store of one resource is.
kit::Node StoreBar(size_t resource, Ref<ui::Image>& fill, Ref<ui::Text>& amount);
/// The three stores and the hourglass.
kit::Node ResourceBars(const TownLayout& layout);
/// Coins, diamonds, Dirov and population.
kit::Node Counters(const TownLayout& layout);
/// The gains that float off the counters.
void AddCurrencyAnimations(const TownScene& town);
/// The server's refusals.
kit::Node Toast(const TownLayout& layout);

}  // namespace tavo
