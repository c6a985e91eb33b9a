/*
 * Shows the default avatar at once and swaps in the loaded one, with the wanted id kept on the
 * image itself to tell a current reply from an overtaken one.
 */
#include "town_ui/widgets/avatar_picture.h"

#include "core/storage/storage_manager.h"
#include "engine/scene/scene_object.h"

namespace tavo {
namespace {

struct WantedAvatar : Component {
    int Id = StorageManager::kNoAvatar;
};

}  // namespace

void ShowAvatarIn(ui::Image& image, int avatarId, std::function<void()> shown) {
    StorageManager& storage = *StorageManager::Instance();
    image.Object().GetOrAdd<WantedAvatar>().Id = avatarId;
    image.SetSprite(storage.DefaultAvatar);
    const auto take = [avatarId, shown = std::move(shown)](ui::Image& target, const SpritePtr& picture) {
        // Asked for 3 and then for 5, the image holds 5, so a late 3 ends here.
        if (target.Object().Get<WantedAvatar>()->Id != avatarId) return;
        // Without a picture the default stays, yet `shown` is still called.
        if (picture) target.SetSprite(picture);
        if (shown) shown();
    };
    storage.GetAvatarImage(avatarId, WeakBind(image, take));
}

}  // namespace tavo
