#pragma once

#include <functional>
#include <source_location>
#include <string>
#include <string_view>

#include "engine/input/input_event.h"
#include "engine/scene/scene_object.h"
#include "tests/support/widget_search.h"

namespace tavo::test {

/// Plays the running engine as a person would: with touches at places on the screen, stepping the frames meanwhile.
/// What a person could not do (the widget is missing, hidden, disabled or covered) throws PlayError, which ends the
/// test with the reason and what the screen shows.
///
/// A path names an object and any of those above it, from the outside in: "Shop/Buy" finds "Hud/Shop/Row/Buy". A text
/// matches without its markup, and as a part of a longer one. Points are screen pixels from the bottom left.
class Player {
public:
    static constexpr float kFrameSeconds = 1.0f / 60;

    /// `beforeFrame` is told each frame's length, for whatever else keeps time with the game.
    explicit Player(std::function<void(float seconds)> beforeFrame = {}) : beforeFrame_(std::move(beforeFrame)) {}

    /// Each gives a widget a moment to appear and come to rest, as a panel that slides in needs.
    void Tap(std::string_view path);
    void Tap(SceneObject& widget);
    /// A text that reads exactly so is preferred; `within` is the path of something above it.
    void TapText(std::string_view text, std::string_view within = {});
    void Hold(std::string_view path, float seconds);

    /// Whatever is there, even if it is disabled.
    void TapAt(Vector2 point) { HoldAt(point, 0); }
    void HoldAt(Vector2 point, float seconds);
    /// Where the main camera shows `point`, which must be in view and clear of the interface.
    void TapWorld(Vector3 point);

    /// The finger rests before it lifts, so nothing coasts on; a flick lifts it in motion.
    void Drag(Vector2 from, Vector2 to);
    void Drag(std::string_view path, Vector2 byPixels);
    void Flick(Vector2 from, Vector2 to);
    /// Drags the scroll view at, below or above `path` until it shows `text` or the widget `target`.
    void ScrollToText(std::string_view path, std::string_view text);
    void ScrollTo(std::string_view path, std::string_view target);

    /// Two fingers around `centre` end `scale` times as far apart as they began.
    void Pinch(Vector2 centre, float scale);
    void Wheel(Vector2 point, float notches);

    /// Into the text input that has the focus.
    void Type(std::string_view text);
    /// Taps the text input at `path` and replaces what it holds.
    void Fill(std::string_view path, std::string_view text);
    void Press(Key key);

    void Resize(int width, int height);
    /// From landscape to portrait, or back.
    void Turn();

    void Step(int frames = 1);
    void Wait(float seconds);
    /// Gives up once `seconds` of game time have passed and other threads have had their time as well.
    void WaitUntil(const std::function<bool()>& condition, float seconds = 30,
                   std::source_location caller = std::source_location::current());
    void WaitForText(std::string_view text, float seconds = 30);

    /// Whether it is on the screen now: not switched off, faded out or scrolled away. It may lie behind a panel.
    bool Sees(std::string_view text, std::string_view within = {}) const;
    bool SeesWidget(std::string_view path) const;
    bool CanTap(std::string_view path) const;
    /// The texts shown at and below `path`, joined by spaces.
    std::string Reads(std::string_view path) const;
    Vector2 PointOf(std::string_view path) const;
    Vector2 PointOf(Vector3 world) const;

    /// Draws this frame to `name`.png in the folder that TAVO_SCREENSHOTS names; without that it does nothing.
    void Screenshot(std::string_view name) const;
    /// Audits the layout at each of the screen sizes that the interface is made for, taking a screenshot of each.
    void ScreenshotAllSizes(std::string_view name);
    /// At each of the screen sizes held the way the screen is now, that the close buttons at `front` and `back`, of a
    /// panel and of the one it opened over, stand at least 8 dp apart; with a screenshot of each. Returns how many
    /// sizes it checked.
    int ExpectClosesApartAtEachSize(std::string_view front, std::string_view back, std::string_view name);

private:
    using Candidates = std::function<std::vector<SceneObject*>()>;

    bool StepUntil(const std::function<bool()>& condition, float seconds);
    Vector2 Reach(std::string_view what, const Candidates& candidates);
    void Scroll(std::string_view path, std::string_view what, const Candidates& candidates);
    void Touch(TouchPhase phase, Vector2 point);
    void Stroke(Vector2 from, Vector2 to, float restSeconds);

    std::function<void(float)> beforeFrame_;
};

}  // namespace tavo::test
