#pragma once

#include <array>
#include <limits>

#include "arena/hub/lobby/arena_layout_mapper.h"
#include "arena/hub/lobby/arena_manager.h"
#include "engine/core/geometry.h"
#include "engine/scene/component.h"

namespace tavo {

/// Turns its camera aside and, where need be, widens its view, so that the hero, with whatever it holds, stands in the
/// room that the panels leave: between the gear slots, beside the appearance editor or beside the change-gear panel.
/// On the other tabs the hero stands where they expect it. Its object is a child of the mount that the lobby's camera
/// poses move.
class OffCentreLens final : public Component {
public:
    static constexpr float kFieldOfView = 34;  ///< Upright, at the usual shape of a screen or a wider one.
    static constexpr float kUsualAspect = 16.0f / 9;

    /// Across a view, as fractions of its width.
    struct Span {
        float Left = std::numeric_limits<float>::max();
        float Right = std::numeric_limits<float>::lowest();

        bool IsEmpty() const { return Right <= Left; }
        void Include(float across) {
            Left = std::min(Left, across);
            Right = std::max(Right, across);
        }
    };

    void OnAfterFrame() override;

    Ref<ArenaManager> Lobby;
    Ref<ArenaLayoutMapper> Layout;

private:
    /// Between the widgets that are showing, or none.
    Span Room(const Rect& view) const;
    /// The directions in which the hero's parts, or only what it holds, lie seen from the camera's mount, in radians
    /// from its forward.
    Span HeroAngles(bool onlyHeld) const;

    /// The bones of the hero's model on which the dresser hangs the weapons.
    static constexpr std::array kHands{"WeaponAddR", "WeaponAddL"};

    float yaw_ = 0;
    float halfWidth_ = 0;
    Vector2 viewSize_{0};
};

}  // namespace tavo
