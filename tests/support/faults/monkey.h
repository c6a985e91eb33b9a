#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "engine/core/random.h"
#include "tests/support/player.h"

namespace tavo::test {

/// Plays at random and without patience. It prefers the widgets it has touched least, which takes it deep into the
/// game.
class Monkey {
public:
    Monkey(Player& player, uint64_t seed) : player_(player), random_(seed) {}

    /// One touch, drag, pinch, key or turn of the screen, and a few frames.
    void Act();
    /// Taps a widget that is within reach, if there is one.
    void TapWidget();

    /// How often each widget was tapped, by its path.
    const std::map<std::string, int>& Taps() const { return taps_; }

private:
    Vector2 AnyPoint();
    std::optional<Vector2> ChooseWidget();
    void Tap(Vector2 point);
    void TapInWorld();
    void TapTwoWidgets();
    void Drag();
    void MoveStrayFinger();
    void PressKey();

    Player& player_;
    Random random_;
    std::map<std::string, int> taps_;
    bool strayFingerIsDown_ = false;
};

}  // namespace tavo::test
