#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "engine/render/sprite.h"

namespace tavo {

/// A catalogue of avatar pictures that ship with the game. The screens take theirs from StorageManager.
struct AvatarsDataHolder {
    struct AvatarData {
        SpritePtr Image;
        int Id = 0;
        std::string InternalName;
    };

    SpritePtr FallbackIcon;
    std::vector<AvatarData> Avatars;

    /// The picture of the first row with that id, or FallbackIcon.
    SpritePtr GetAvatarById(int avatarId) const {
        const auto row = std::ranges::find(Avatars, avatarId, &AvatarData::Id);
        return row == Avatars.end() ? FallbackIcon : row->Image;
    }
};

}  // namespace tavo
