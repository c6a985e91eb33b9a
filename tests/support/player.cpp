/*
 * Plays the game by injecting input events and running frames between them. A gesture on a widget
 * first goes through Reach, which looks the widget up anew each frame until it can be touched and
 * stands still, and then sends its touches through Touch, one frame for each. All frames run
 * through Step, so durations are counted in frames of fixed length and not in real time. What
 * cannot be done throws PlayError and ends the play, while the screenshot and size checks add test
 * failures and carry on.
 */
#include "tests/support/player.h"

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <thread>

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <gtest/gtest.h>

#include "engine/input/input.h"
#include "engine/platform/screen.h"
#include "engine/render/components/camera.h"
#include "engine/render/picture_formats.h"
#include "engine/render/rendering.h"
#include "engine/scene/engine.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/controls/text_input.h"
#include "engine/ui/pointer/focus.h"
#include "engine/ui/pointer/hit_test.h"
#include "tests/support/layout_audit.h"
#include "tests/support/screen_sizes.h"

namespace tavo::test {
namespace {

constexpr float kReachSeconds = 2;
constexpr float kRestSeconds = 0.3f;
constexpr int kStrokeFrames = 8;
constexpr float kPinchRadiusDp = 50;
/// Less than a whole view, so that no row is skipped.
constexpr float kScrollStrokeShare = 0.5f;

// Rounds up, so that any wait above zero runs at least one frame; zero runs none.
int FramesIn(float seconds) {
    return static_cast<int>(std::ceil(seconds / Player::kFrameSeconds));
}

SceneObject& ShownObjectAt(std::string_view path) {
    for (SceneObject* object : ObjectsAt(path)) {
        if (!ShownRect(*object).IsEmpty()) return *object;
    }
    throw PlayError(fmt::format("Nothing is shown at \"{}\"", path));
}

// The path may name something around the scroll view or something inside it, so the children are
// searched before the parents.
ui::ScrollView& ScrollViewAt(std::string_view path) {
    const SceneObject& object = ShownObjectAt(path);
    ui::ScrollView* view = object.GetInChildren<ui::ScrollView>();
    if (!view) view = object.GetInParents<ui::ScrollView>();
    if (!view) throw PlayError(fmt::format("{} does not scroll", object.Path()));
    return *view;
}

// A row that only peeks in at the edge does not count, since a tap aims at a point that has to be
// in view.
bool ShowsMiddleOf(const ui::ScrollView& view, const SceneObject& object) {
    const auto* area = object.Get<ui::Rectangle>();
    return area && object.IsActive() && object.IsWithin(view.Object()) &&
           view.Viewport().ScreenRect().Contains(area->ScreenRect().Centre());
}

}  // namespace

void Player::Tap(std::string_view path) {
    Hold(path, 0);
}

void Player::Tap(SceneObject& widget) {
    // The widget may be destroyed while Reach runs its frames. The Ref then turns empty and yields
    // no candidates, where a plain pointer would dangle.
    TapAt(Reach(widget.Name(),
                [target = Ref(widget)] { return target ? std::vector{target.Get()} : std::vector<SceneObject*>(); }));
}

void Player::TapText(std::string_view text, std::string_view within) {
    TapAt(Reach(text, [&] { return ObjectsShowing(text, within); }));
}

void Player::Hold(std::string_view path, float seconds) {
    HoldAt(Reach(path, [path] { return ObjectsAt(path); }), seconds);
}

// Touch runs a frame after each event, so the press and the release fall into different frames
// even when `seconds` is 0, as for a tap.
void Player::HoldAt(Vector2 point, float seconds) {
    Touch(TouchPhase::Down, point);
    Wait(seconds);
    Touch(TouchPhase::Up, point);
    Step();
}

void Player::TapWorld(Vector3 point) {
    const Vector2 onScreen = PointOf(point);
    // A widget at this point would take the touch in place of the world, and the test would go on
    // as if the world had been tapped.
    if (const SceneObject* cover = ui::HitTest(onScreen)) {
        throw PlayError(fmt::format("The world point is covered by {}", cover->Path()));
    }
    TapAt(onScreen);
}

void Player::Drag(Vector2 from, Vector2 to) {
    // The finger rests before it lifts, so that the release carries no speed; Flick lifts it
    // without a rest.
    Stroke(from, to, kRestSeconds);
}

void Player::Drag(std::string_view path, Vector2 byPixels) {
    const Vector2 from = Reach(path, [path] { return ObjectsAt(path); });
    Drag(from, from + byPixels);
}

void Player::Flick(Vector2 from, Vector2 to) {
    Stroke(from, to, 0);
}

void Player::ScrollToText(std::string_view path, std::string_view text) {
    Scroll(path, text, [text] { return ObjectsShowing(text); });
}

void Player::ScrollTo(std::string_view path, std::string_view target) {
    Scroll(path, target, [target] { return ObjectsAt(target); });
}

// The fingers start 50 dp to either side of the centre. With a scale of 2 they end 100 dp from it,
// after eight moves with spreads of 1.125, 1.25 and so on up to 2.
void Player::Pinch(Vector2 centre, float scale) {
    const auto touchBoth = [&](TouchPhase phase, float spread) {
        const Vector2 reach(kPinchRadiusDp * Screen::PixelsPerDp() * spread, 0);
        // The second finger is injected without a step; the Touch below adds the first and runs
        // the frame, so both move in the same frame.
        Input::Inject(TouchEvent{1, phase, centre + reach});
        Touch(phase, centre - reach);
    };
    touchBoth(TouchPhase::Down, 1);
    for (int frame = 1; frame <= kStrokeFrames; ++frame) {
        touchBoth(TouchPhase::Move, std::lerp(1.0f, scale, static_cast<float>(frame) / kStrokeFrames));
    }
    touchBoth(TouchPhase::Up, scale);
    Step();
}

void Player::Wheel(Vector2 point, float notches) {
    Input::Inject(HoverEvent{point});
    Input::Inject(WheelEvent{notches});
    Step();
}

void Player::Type(std::string_view text) {
    if (!Input::TextFocus()) throw PlayError("Cannot type: no text input has the focus");
    Input::Inject(TextEvent{std::string(text)});
    Step();
}

void Player::Fill(std::string_view path, std::string_view text) {
    Tap(path);
    const auto* input = ui::Focus() ? ui::Focus()->Get<ui::TextInput>() : nullptr;
    if (!input) throw PlayError(fmt::format("\"{}\" is no text input", path));
    // The length is read before erasing, as the text shrinks with each Backspace. Where a
    // character counts for more than one in size(), the spare presses find the field empty.
    const size_t held = input->GetText().size();
    Press(Key::End);
    for (size_t erased = 0; erased < held; ++erased) Press(Key::Backspace);
    Type(text);
}

void Player::Press(Key key) {
    // Down and up get a frame each, so the key is held for one whole frame.
    for (const bool down : {true, false}) {
        Input::Inject(KeyEvent{key, down});
        Step();
    }
}

void Player::Resize(int width, int height) {
    Screen::SetWindowSize({width, height});
    Wait(kRestSeconds);
}

void Player::Turn() {
    Resize(Screen::WindowSize().y, Screen::WindowSize().x);
}

void Player::Step(int frames) {
    for (int frame = 0; frame < frames; ++frame) {
        // The hook comes first, so that what it brings in is there for the frame about to run.
        if (beforeFrame_) beforeFrame_(kFrameSeconds);
        Engine::Current().Step(kFrameSeconds);
    }
}

void Player::Wait(float seconds) {
    Step(FramesIn(seconds));
}

void Player::WaitUntil(const std::function<bool()>& condition, float seconds, std::source_location caller) {
    if (StepUntil(condition, seconds)) return;
    // A condition has no text to show, so the message names the place that waited.
    throw PlayError(fmt::format("{}:{}: waited {} s in vain", caller.file_name(), caller.line(), seconds));
}

void Player::WaitForText(std::string_view text, float seconds) {
    if (StepUntil([&] { return Sees(text); }, seconds)) return;
    throw PlayError(fmt::format("Waited {} s in vain for \"{}\"", seconds, text));
}

bool Player::Sees(std::string_view text, std::string_view within) const {
    return !ObjectsShowing(text, within).empty();
}

bool Player::SeesWidget(std::string_view path) const {
    return std::ranges::any_of(ObjectsAt(path),
                               [](const SceneObject* object) { return !ShownRect(*object).IsEmpty(); });
}

// Stricter than SeesWidget: the widget must also be one that a touch can be aimed at.
bool Player::CanTap(std::string_view path) const {
    return AimAt(ObjectsAt(path)).Problem.empty();
}

std::string Player::Reads(std::string_view path) const {
    return fmt::format("{}", fmt::join(ShownTexts(&ShownObjectAt(path)), " "));
}

Vector2 Player::PointOf(std::string_view path) const {
    return ShownRect(ShownObjectAt(path)).Centre();
}

Vector2 Player::PointOf(Vector3 world) const {
    const Camera* camera = Camera::Main();
    if (!camera) throw PlayError("There is no main camera");
    const Vector3 point = camera->WorldToScreenPoint(world);
    // A point behind the camera can still project to coordinates inside the viewport, so its depth
    // is checked too.
    if (point.z <= 0 || !camera->PixelViewport().Contains(point)) {
        throw PlayError(fmt::format("The world point ({}, {}, {}) is out of view", world.x, world.y, world.z));
    }
    return point;
}

void Player::Screenshot(std::string_view name) const {
    const char* folder = std::getenv("TAVO_SCREENSHOTS");
    // Without the folder in the environment no picture is taken, and tests can call this freely.
    if (!folder || *folder == '\0') return;
    const std::filesystem::path file = std::filesystem::path(folder) / fmt::format("{}.png", name);
    if (const std::error_code error = WritePng(file, Rendering::Screenshot())) {
        ADD_FAILURE() << "Cannot write " << file << ": " << error.message();
    }
}

void Player::ScreenshotAllSizes(std::string_view name) {
    const Vector2Int original = Screen::WindowSize();
    for (const Vector2Int size : kScreenSizes) {
        Resize(size.x, size.y);
        const std::string sizedName = fmt::format("{}-{}x{}", name, size.x, size.y);
        Screenshot(sizedName);
        // The audit runs at each size even when no pictures are written. Faults are added as
        // failures, not thrown, so the remaining sizes are still tried and the original size is
        // restored.
        for (const std::string& fault : AuditLayout()) ADD_FAILURE() << sizedName << ": " << fault;
    }
    Resize(original.x, original.y);
}

int Player::ExpectClosesApartAtEachSize(std::string_view front, std::string_view back, std::string_view name) {
    constexpr float kApartDp = 8;
    // Read before the loop, because Resize changes the screen. Only sizes held the same way are
    // tried, and a square one counts as not upright.
    const bool upright = Screen::Width() < Screen::Height();
    int sizes = 0;
    for (const Vector2Int size : kScreenSizes) {
        if ((size.x < size.y) != upright) continue;
        // Counted before the checks, so the result tells how many sizes were tried, not how many
        // passed. A caller can use it to see that there were any.
        ++sizes;
        Resize(size.x, size.y);
        Wait(0.3f);
        const std::string at = fmt::format("{}x{}", size.x, size.y);
        const Rect frontClose = ShownRectAt(front);
        const Rect backClose = ShownRectAt(back);
        if (frontClose.IsEmpty() || backClose.IsEmpty()) {
            ADD_FAILURE() << at << ": a close button does not show";
            continue;
        }
        EXPECT_GE(GapBetween(frontClose, backClose), kApartDp)
            << at << ": " << front << " at " << Describe(frontClose) << ", " << back << " at " << Describe(backClose);
        Screenshot(fmt::format("{}_{}", name, at));
    }
    return sizes;
}

bool Player::StepUntil(const std::function<bool()>& condition, float seconds) {
    // Frames run far faster than a server or a worker answers, so the longer the wait, the more they are slowed.
    constexpr std::chrono::duration<double> kLongestPause(kFrameSeconds / 2);
    const int frames = FramesIn(seconds);
    for (int frame = 0; !condition(); ++frame) {
        // Leaving here when `frames` is 0 also keeps the division below from dividing by zero. The
        // condition has by then been tried once more than frames were run.
        if (frame == frames) return false;
        const double spent = static_cast<double>(frame) / frames;
        // The cube keeps short waits fast: halfway through, the pause is an eighth of the longest,
        // and only near the end does it approach half a frame.
        std::this_thread::sleep_for(kLongestPause * std::pow(spent, 3));
        Step();
    }
    return true;
}

Vector2 Player::Reach(std::string_view what, const Candidates& candidates) {
    Aim aim = AimAt(candidates());
    const auto isAtRest = [&] {
        // At rest means that two looks, one frame apart, both found a touchable point and that it
        // moved by less than a pixel.
        const Aim last = std::exchange(aim, AimAt(candidates()));
        return last.Problem.empty() && aim.Problem.empty() && glm::distance(last.Point, aim.Point) < 1;
    };
    Step();
    // The result is ignored on purpose: a widget that keeps moving but can be touched is touched
    // where it was last seen. Only a remaining problem throws.
    StepUntil(isAtRest, kReachSeconds);
    if (!aim.Problem.empty()) throw PlayError(fmt::format("Cannot touch \"{}\": {}", what, aim.Problem));
    return aim.Point;
}

void Player::Scroll(std::string_view path, std::string_view what, const Candidates& candidates) {
    const Ref view = ScrollViewAt(path);
    const auto isFound = [&] {
        return std::ranges::any_of(candidates(),
                                   [&](const SceneObject* object) { return ShowsMiddleOf(*view, *object); });
    };
    // Scrolls one way until the view stops moving, then the other way, so the target is found on
    // either side of the starting position.
    for (const float direction : {1.0f, -1.0f}) {
        for (bool moved = true; moved && view;) {
            if (isFound()) return;
            const Rect window = view->Viewport().ScreenRect();
            const Vector2 onwards = view->Vertical ? Vector2(0, window.Height()) : Vector2(-window.Width(), 0);
            // Half on each side of the middle: in a vertical view 1000 pixels high the finger goes
            // from 250 on one side to 250 on the other.
            const Vector2 half = onwards * direction * kScrollStrokeShare / 2.0f;
            const auto offset = [&] {
                // An offset pulled past the end is clamped, so overshooting does not pass for
                // movement and the loop ends. The view may also vanish during the drag.
                return view ? glm::clamp(view->Offset(), Vector2(0), view->MaxOffset()) : Vector2(0);
            };
            const Vector2 before = offset();
            Drag(window.Centre() - half, window.Centre() + half);
            Wait(kRestSeconds);
            moved = glm::distance(before, offset()) >= 1;
        }
    }
    throw PlayError(fmt::format("Scrolling \"{}\" does not bring \"{}\" into view", path, what));
}

void Player::Touch(TouchPhase phase, Vector2 point) {
    Input::Inject(TouchEvent{0, phase, point});
    Step();
}

void Player::Stroke(Vector2 from, Vector2 to, float restSeconds) {
    Touch(TouchPhase::Down, from);
    for (int frame = 1; frame <= kStrokeFrames; ++frame) {
        // The last of the eight moves lands exactly on `to`; a stroke of 80 pixels moves 10 a
        // frame.
        Touch(TouchPhase::Move, glm::mix(from, to, static_cast<float>(frame) / kStrokeFrames));
    }
    Wait(restSeconds);
    Touch(TouchPhase::Up, to);
    Step();
}

}  // namespace tavo::test
