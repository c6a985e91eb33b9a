#include "scenes/arena/lobby/off_centre_lens.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <vector>

#include "arena/battle/fighter/character_behaviour.h"
#include "base/scene_helpers.h"
#include "engine/render/components/camera.h"
#include "engine/render/components/mesh_renderer.h"
#include "engine/time/clock.h"
#include "engine/ui/layout/rectangle.h"
#include "scenes/arena/lobby/lobby_panels.h"
#include "scenes/kit/theme.h"

namespace tavo {
namespace {

float LobbyPixelsPerDp(const SceneObject& widget) {
    const SceneObject* root = &widget;
    while (root->Parent()) root = root->Parent();
    return root->LocalScale().x;
}

/// Where a camera that is turned `yaw` radians from its mount, with tan(half its horizontal view) `halfWidth`, shows
/// a direction `angle` radians from the mount's forward, as a fraction of the view's width.
float AcrossView(float angle, float yaw, float halfWidth) {
    return 0.5f + 0.5f * std::tan(angle - yaw) / halfWidth;
}

/// The turn that shows the middle of `angles` in the middle of `room`.
float YawFor(OffCentreLens::Span angles, OffCentreLens::Span room, float halfWidth) {
    float least = angles.Left - glm::radians(80.0f);
    float most = angles.Right + glm::radians(80.0f);
    for (int step = 0; step < 40; ++step) {
        const float yaw = (least + most) / 2;
        const float middle = (AcrossView(angles.Left, yaw, halfWidth) + AcrossView(angles.Right, yaw, halfWidth)) / 2;
        (middle > (room.Left + room.Right) / 2 ? least : most) = yaw;
    }
    return (least + most) / 2;
}

}  // namespace

void OffCentreLens::OnAfterFrame() {
    constexpr float kFollowRate = 12;
    Camera& camera = *Object().Get<Camera>();
    const Rect view = camera.PixelViewport();
    const Vector2 size = glm::max(view.Size(), 1.0f);
    const float aspect = size.x / size.y;
    const float usualHalfWidth = std::tan(glm::radians(kFieldOfView / 2)) * std::max(aspect, kUsualAspect);

    float halfWidth = usualHalfWidth;
    float yaw = std::atan((1 - 2 * kLobbyHeroAcross) * halfWidth);
    const Span room = Room(view);
    // A close-up shows the face, and only the weapons need all their length in view.
    const Span hero = HeroAngles(Layout->EditAppearanceTabContent->IsActive());
    if (!room.IsEmpty() && !hero.IsEmpty()) {
        // As wide as lets the hero fill the room, and never narrower than usual.
        constexpr float kWidest = 3;
        float narrow = usualHalfWidth;
        float wide = kWidest * usualHalfWidth;
        const auto fits = [&](float width) {
            const float turn = YawFor(hero, room, width);
            return AcrossView(hero.Right, turn, width) - AcrossView(hero.Left, turn, width) <= room.Right - room.Left;
        };
        if (!fits(narrow)) {
            for (int step = 0; step < 30; ++step) (fits((narrow + wide) / 2) ? wide : narrow) = (narrow + wide) / 2;
            halfWidth = wide;
        }
        yaw = YawFor(hero, room, halfWidth);
    }
    // It glides as the panels come and go, and jumps when the window changes.
    const float keep = size == viewSize_ ? std::exp(-kFollowRate * Clock::RealDelta()) : 0;
    viewSize_ = size;
    halfWidth_ = halfWidth_ > 0 ? glm::mix(halfWidth, halfWidth_, keep) : halfWidth;
    yaw_ = glm::mix(yaw, yaw_, keep);

    camera.FieldOfView = 2 * glm::degrees(std::atan(halfWidth_ / aspect));
    Object().SetRotation(FromEuler({0, glm::degrees(yaw_), 0}) * Object().Parent()->Rotation());
}

OffCentreLens::Span OffCentreLens::Room(const Rect& view) const {
    const auto across = [&view](float x) { return (x - view.Min.x) / view.Width(); };
    const auto rectOf = [](const SceneObject& object) { return object.Get<ui::Rectangle>()->ScreenRect(); };
    const float margin = theme::kGap * LobbyPixelsPerDp(Layout->Object());
    Span room;
    if (Layout->ChangeGearTabContent->IsActive()) {
        room.Include(across(view.Min.x + margin));
        room.Include(across(rectOf(*Layout->ChangeGearTabContent->Find("Holder")).Min.x - margin));
    } else if (Layout->EditAppearanceTabContent->IsActive()) {
        room.Include(across(rectOf(*Layout->BattleTabButton->Object().Parent()).Max.x + margin));
        room.Include(across(rectOf(*Layout->EditAppearanceTabContent->Find("Editor")).Min.x - margin));
    } else if (Layout->CharacterTabContent->IsActive()) {
        const SceneObject& buttons = *Layout->CurrentGearHolder->Find("GearButtons");
        const float middle = rectOf(buttons).Centre().x;
        float left = view.Min.x;
        float right = view.Max.x;
        for (const SceneObject* slot : buttons.Children()) {
            const Rect rect = rectOf(*slot);
            if (rect.Centre().x < middle)
                left = std::max(left, rect.Max.x);
            else
                right = std::min(right, rect.Min.x);
        }
        room.Include(across(left + margin));
        room.Include(across(right - margin));
    }
    return room;
}

OffCentreLens::Span OffCentreLens::HeroAngles(bool onlyHeld) const {
    Span angles;
    if (!Lobby || !Lobby->SpawnedChar) return angles;
    const SceneObject& hero = Lobby->SpawnedChar->Object();
    std::vector<MeshRenderer*> parts;
    if (onlyHeld) {
        for (const char* hand : kHands) {
            const SceneObject* bone = KeshServer::Utilities::GetChildByName(hero, hand);
            if (bone) std::ranges::copy(bone->GetAllInChildren<MeshRenderer>(), std::back_inserter(parts));
        }
    } else {
        parts = hero.GetAllInChildren<MeshRenderer>();
    }
    const SceneObject& mount = *Object().Parent();
    const Quaternion back = glm::inverse(mount.Rotation());
    for (MeshRenderer* renderer : parts) {
        const Bounds bounds = renderer->WorldBounds();
        if (bounds.IsEmpty()) continue;
        for (int corner = 0; corner < 8; ++corner) {
            const Vector3 pick(static_cast<float>(corner & 1), static_cast<float>((corner >> 1) & 1),
                static_cast<float>((corner >> 2) & 1));
            const Vector3 seen = back * (glm::mix(bounds.Min, bounds.Max, pick) - mount.Position());
            if (seen.z > 0) angles.Include(std::atan2(seen.x, seen.z));
        }
    }
    return angles;
}

}  // namespace tavo
