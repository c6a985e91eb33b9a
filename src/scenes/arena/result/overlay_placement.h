#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/geometry.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace tavo {
class BattleManager;
}
namespace tavo::ui {
class Text;
}

// Where the battle overlay's texts stand: the versus screen's names and the outcome's title. Both work only when what
// they depend on has changed, and allocate nothing in a frame where nothing has.
namespace tavo {

/// Sets every name below it in one size, the largest at which each fits, so that a long name is not smaller than its
/// neighbours.
class NamesInOneSize final : public Component {
public:
    void OnEnable() override;
    void OnAfterFrame() override;

    float FullSize = 0;

private:
    /// A name as it was when the size was last chosen.
    struct Fitted {
        Ref<ui::Text> Name;
        bool Shown = false;
        std::string Text;
        float Width = -1;  ///< Of its area, in dp.
    };

    std::vector<Fitted> names_;
};

/// Keeps the title, both where it rests and where it first drops to, clear of the fighters still standing and their
/// health bars. It starts at the top's middle; once a fighter comes under it, it glides to the nearest clear place,
/// down and if need be aside. Where no place is clear at full size it shrinks, down to kSmallest, to the largest size
/// at which one is, and where none is at all it takes the place that covers the least. Once the result screen is up,
/// which hides the fighters, it goes back to the top's middle at full size, above the result.
class TitleClearOfFighters final : public Component {
public:
    static constexpr Vector2 kBanner{300, 76};
    /// The least the title is scaled to, which keeps its lettering readable.
    static constexpr float kSmallest = 0.6f;

    void OnEnable() override;
    void OnAfterFrame() override;

    Ref<SceneObject> ResultScreen;

private:
    /// Where the title's holder stands: moved by `Shift` dp, right and down, and scaled by `Scale` about its pivot.
    struct Place {
        Vector2 Shift{0};
        float Scale = 1;
    };

    /// Whether the fighters, their bars, the camera or the screen have moved since the last frame.
    bool SceneMoved();
    /// How much of `fighters` the title covers at `place`, in square pixels.
    float Covered(const Place& place, const std::vector<Rect>& fighters) const;
    /// The clear place nearest to `from` at the largest scale that has one, or the one that covers the least.
    Place Clearest(const std::vector<Rect>& fighters, Vector2 from) const;

    Ref<BattleManager> battle_;  ///< Of the battle that has just ended.
    std::optional<Place> goal_;
    std::vector<float> seen_;  ///< What SceneMoved compares, kept with its capacity.
    std::vector<float> looking_;
    std::vector<Rect> fighters_;
};

}  // namespace tavo
