#pragma once

#include "arena/hub/lobby/arena_ui.h"
#include "scenes/kit/node.h"

// The parts of the lobby's screen. Each binds its own widgets to `layout` and its buttons to `screen`.
namespace tavo {

/// Where the hero stands, as a fraction of the screen's width.
inline constexpr float kLobbyHeroAcross = 0.3f;
/// What the tabs at the left and the town's counters at the top leave of the screen.
inline constexpr ui::Insets kLobbyTabMargins{72, 42, theme::kSafeMargin, theme::kSafeMargin};

/// Gives `panel` the room to the right of the hero.
kit::Node BesideHero(const kit::Node& panel);

kit::Node BattleTab(ArenaUI& screen, ArenaLayoutMapper& layout);
kit::Node CharacterTab(ArenaUI& screen, ArenaLayoutMapper& layout);
kit::Node AppearancePanel(ArenaUI& screen, ArenaLayoutMapper& layout);
kit::Node ChangeGearPanel(ArenaUI& screen, ArenaLayoutMapper& layout);

/// The sprite's name of a slot of kGearSlots while it is empty.
std::string SlotPlaceholder(size_t slot);

kit::Node LobbyScreen(ArenaUI& screen, ArenaLayoutMapper& layout);

}  // namespace tavo
