#pragma once

#include "scenes/kit/node.h"

namespace tavo {

/// In dp. The picture is a touch target wide; the rest is room for long amounts.
inline constexpr Vector2 kItemCellSize{64, 56};

/// A Lorvane::TreeDiagramItem. Its picture is the ui::Button "Button".
kit::Node ItemCell();

}  // namespace tavo
