#pragma once

#include "engine/scene/object_template.h"
#include "protocol/records/dictionary.h"

namespace tavo {

/// Gives `holder` a cell for each craftable and amount: what the player has of it, and by a tap the way to the rest.
/// The cells that it has are used again, so a tap that is under way on one is not lost.
void ShowRequiredItems(SceneObject& holder, const ObjectTemplate& cellTemplate,
                       const KeshServer::Dictionary<int, int>& items);

}  // namespace tavo
