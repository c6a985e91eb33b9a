#include "town/camera/screen_pins.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "engine/platform/screen.h"
#include "engine/render/components/camera.h"
#include "engine/scene/engine.h"
#include "engine/ui/layout/layout.h"
#include "engine/ui/layout/rectangle.h"
#include "engine/ui/layout/screen_boxes.h"

namespace tavo {
namespace {

/// In dp: the counters along the top of the view and the buttons along its bottom.
constexpr ui::Insets kTakenByHud{.Left = 8, .Top = 44, .Right = 8, .Bottom = 84};

/// A point behind the camera would show on the opposite side, so it is brought forward first.
Vector2 ScreenPointOf(const Camera& camera, Vector3 point) {
    const SceneObject& eye = camera.Object();
    const float depth = glm::dot(point - eye.Position(), eye.Forward());
    return camera.WorldToScreenPoint(point + eye.Forward() * std::max(0.0f, camera.Near - depth));
}

Rect RoomInView(const Camera& camera) {
    const float scale = Screen::PixelsPerDp();
    const Rect view = camera.PixelViewport();
    const Rect room = kTakenByHud.Shrink({view.Min / scale, view.Max / scale});
    return {room.Min * scale, room.Max * scale};
}

/// The camera's view less a margin at its edges, in pixels.
Rect ViewLessMargin(const Camera& camera) {
    constexpr float kMarginDp = 6;
    return ui::Insets::All(kMarginDp * Screen::PixelsPerDp()).Shrink(camera.PixelViewport());
}

/// Room kept from call to call, so that panels that follow their places in every frame allocate nothing.
struct PinScratch {
    std::vector<float> Xs;
    std::vector<float> Ys;
    std::vector<float> Lefts;
    std::vector<Vector2> Blocked;
    std::vector<Rect> Obstacles;
};

PinScratch& Scratch() {
    return EngineState<PinScratch>();
}

std::span<const Rect> HudOnScreen() {
    return HudControlsOnScreen() ? HudControlsOnScreen()() : std::span<const Rect>{};
}

/// Puts `panel` where its box becomes `wanted`, or as near to that as keeps it clear; it then becomes an obstacle.
void Settle(SceneObject& panel, const Rect& wanted, const Rect& room, std::vector<Rect>& obstacles) {
    const Rect edges = ui::Rectangle::Of(panel).ScreenRect();
    const Vector2 toWanted = wanted.Min - edges.Min;
    const Vector2 shift = toWanted + MoveClear(room, edges.Moved(toWanted), obstacles);
    panel.SetPosition(panel.Position() + Vector3(shift, 0));
    obstacles.push_back(edges.Moved(shift));
}

}  // namespace

Vector2 MoveClear(const Rect& room, const Rect& box, std::span<const Rect> obstacles) {
    std::vector<float>& xs = Scratch().Xs;
    std::vector<float>& ys = Scratch().Ys;
    xs.assign({0, room.Min.x - box.Min.x, room.Max.x - box.Max.x});
    ys.assign({0, room.Min.y - box.Min.y, room.Max.y - box.Max.y});
    for (const Rect& obstacle : obstacles) {
        xs.insert(xs.end(), {obstacle.Min.x - box.Max.x, obstacle.Max.x - box.Min.x});
        ys.insert(ys.end(), {obstacle.Min.y - box.Max.y, obstacle.Max.y - box.Min.y});
    }
    std::optional<Vector2> best;
    for (const float x : xs) {
        for (const float y : ys) {
            const Vector2 shift(x, y);
            if (best && glm::dot(shift, shift) >= glm::dot(*best, *best)) continue;
            const Rect moved = box.Moved(shift);
            if (!ui::Inside(moved, room)) continue;
            if (std::ranges::any_of(obstacles, [&](const Rect& obstacle) { return ui::Meet(obstacle, moved); }))
                continue;
            best = shift;
        }
    }
    return best.value_or(MoveInto(room, box));
}

float TallestClear(const Rect& room, Vector2 column, float reach, std::span<const Rect> obstacles) {
    const float width = column.y - column.x;
    std::vector<float>& lefts = Scratch().Lefts;
    lefts.assign({column.x, room.Min.x, room.Max.x - width});
    for (const Rect& obstacle : obstacles) lefts.insert(lefts.end(), {obstacle.Max.x, obstacle.Min.x - width});
    float tallest = 0;
    for (const float left : lefts) {
        const Rect reached{{left, room.Min.y}, {left + width, room.Max.y}};
        if (std::abs(left - column.x) > reach || !ui::Inside(reached, room)) continue;
        std::vector<Vector2>& blocked = Scratch().Blocked;
        blocked.clear();
        for (const Rect& obstacle : obstacles) {
            if (ui::Meet(obstacle, reached)) blocked.emplace_back(obstacle.Min.y, obstacle.Max.y);
        }
        std::ranges::sort(blocked, {}, [](Vector2 span) { return span.x; });
        float from = room.Min.y;
        for (const Vector2 span : blocked) {
            tallest = std::max(tallest, span.x - from);
            from = std::max(from, span.y);
        }
        tallest = std::max(tallest, room.Max.y - from);
    }
    return tallest;
}

std::function<std::span<const Rect>()>& HudControlsOnScreen() {
    return EngineState<std::function<std::span<const Rect>()>>();
}

void PinAround(const Camera& camera, const Rect& held, SceneObject& below, SceneObject& beside) {
    const float gap = 4 * Screen::PixelsPerDp();
    const Rect room = ViewLessMargin(camera);
    const std::span<const Rect> hud = HudOnScreen();
    std::vector<Rect>& obstacles = Scratch().Obstacles;
    obstacles.assign(hud.begin(), hud.end());
    obstacles.push_back(held);
    ui::FlushLayout();

    const Vector2 under = ui::Rectangle::Of(below).ScreenRect().Size();
    Settle(below, Rect::At({held.Centre().x - under.x / 2, held.Min.y - gap - under.y}, under), room, obstacles);
    const Vector2 side = ui::Rectangle::Of(beside).ScreenRect().Size();
    const bool right = held.Max.x + gap + side.x <= room.Max.x;
    const float left = right ? held.Max.x + gap : held.Min.x - gap - side.x;
    Settle(beside, Rect::At({left, held.Centre().y - side.y / 2}, side), room, obstacles);
}

void PinWithinView(const Camera& camera, std::initializer_list<ScreenPin> pins) {
    // A panel that has only just been shown has no size yet.
    ui::FlushLayout();
    std::optional<Rect> covered;
    for (const auto& [panel, point] : pins) {
        panel.SetPosition({ScreenPointOf(camera, point), 0});
        const Rect edges = ui::Rectangle::Of(panel).ScreenRect();
        covered = covered.value_or(edges).Union(edges);
    }
    if (!covered) return;

    // Upright the HUD's stores and side buttons stand over the map, where the band kept for the HUD does not reach.
    const Vector2 shift = MoveClear(RoomInView(camera), *covered, HudOnScreen());
    for (const ScreenPin& pin : pins) pin.Panel.SetPosition(pin.Panel.Position() + Vector3(shift, 0));
}

}  // namespace tavo
