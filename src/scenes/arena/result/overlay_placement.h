#pragma once

#include <optional>
#include <vector>

#include "engine/core/geometry.h"
#include "engine/scene/component.h"

// Where the battle overlay's texts stand: the versus screen's names and the outcome's title.
namespace tavo {

/// Sets every name below it in one size, the largest at which each fits, so that a long name is not smaller than its
/// neighbours.
class NamesInOneSize final : public Component {
public:
    void OnAfterFrame() override;

    float FullSize = 0;
};

/// Keeps the title, both where it rests and where it first drops to, clear of the fighters still standing and their
/// health bars. It starts at the top's middle; once a fighter comes under it, it glides to the nearest clear place,
/// down and if need be aside, or to where it covers the least.
class TitleClearOfFighters final : public Component {
public:
    static constexpr Vector2 kBanner{300, 76};

    void OnEnable() override;
    void OnAfterFrame() override;

private:
    /// How much of `fighters` the title covers, in square pixels, when its holder is moved by `shift` dp, right and
    /// down.
    float Covered(Vector2 shift, const std::vector<Rect>& fighters) const;
    /// The clear place nearest to `from`, or the one that covers the least.
    Vector2 Clearest(const std::vector<Rect>& fighters, Vector2 from) const;

    std::optional<Vector2> goal_;
};

}  // namespace tavo
