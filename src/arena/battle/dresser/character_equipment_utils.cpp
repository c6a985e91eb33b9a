/*
 * Maps an equipment slot to its rectangle in the atlas, given as x, y, width and height for an
 * atlas 1024 wide and multiplied by scaleFactor. For example, Eye at a factor of 2 gives 1920, 0,
 * 128, 128.
 */
#include "arena/battle/dresser/character_equipment_utils.h"

#include "engine/core/numbers.h"

namespace tavo::CharacterEquipmentUtils {

PixelRect GetTextureRect(ItemType type, float scaleFactor) {
    const auto scaled = [scaleFactor](float x, float y, float width, float height) {
        return PixelRect{ToInt32(x * scaleFactor), ToInt32(y * scaleFactor), ToInt32(width * scaleFactor),
                         ToInt32(height * scaleFactor)};
    };
    switch (type) {
        using enum EquipmentPrefabHolder::ItemType;
        case Skin: return scaled(0, 0, 1024, 1024);
        // The six slots from here to Head share one rectangle.
        case Eyebrow:
        case Scar:
        case Beard:
        case FaceFeature:
        case Hair:
        case Head: return scaled(384, 0, 640, 384);
        case Eye: return scaled(960, 0, 64, 64);
        case Pants:
        case RobeLong:
        case RobeShort: return scaled(0, 0, 512, 576);
        case Torso: return scaled(0, 512, 1024, 512);
        case Shoe: return scaled(0, 0, 384, 448);
        case Glove: return scaled(512, 384, 512, 448);
        case Belt: return scaled(0, 512, 512, 256);
        case Cloak: return scaled(0, 0, 512, 512);
        // Returned without scaling, so that GenerateBaseTexture can compare it with kNoTextureRect
        // and skip the slot.
        default: return kNoTextureRect;
    }
}

}  // namespace tavo::CharacterEquipmentUtils
