#include "scenes/arena/result/overlay_placement.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <ranges>

#include "arena/battle/display/health_bar_behaviour.h"
#include "arena/battle/fighter/character_behaviour.h"
#include "arena/battle/flow/battle_manager.h"
#include "engine/render/components/camera.h"
#include "engine/time/clock.h"
#include "engine/ui/layout/rectangle.h"
#include "engine/ui/text/text.h"
#include "scenes/arena/screen_bounds.h"
#include "scenes/kit/theme.h"

namespace tavo {
namespace {

constexpr float kTitleDrop = 100;  ///< Below its place, where a title first shows.
/// Nearer than this to its goal, in dp, the title is at it.
constexpr float kArrived = 0.01f;

/// The fighters of `battle` still standing, and their health bars, on the screen, into `fighters`.
void FindFighters(const BattleManager* battle, std::vector<Rect>& fighters) {
    fighters.clear();
    const Camera* camera = Camera::Main();
    if (!battle || !camera) return;
    for (const Team* team : {&battle->TeamA, &battle->TeamB}) {
        for (const Fighter& fighter : *team) {
            if (!fighter || fighter->Dead) continue;
            fighters.push_back(ScreenBoundsOf(fighter->Object(), *camera));
            const auto& bar = fighter->HealthBar;
            if (bar && bar->MainPanel && bar->MainPanel->IsActive())
                fighters.push_back(ui::Rectangle::Of(*bar->MainPanel).ScreenRect());
        }
    }
}

void Append(std::vector<float>& into, const Matrix4& matrix) {
    for (int column = 0; column < 4; ++column) {
        for (int row = 0; row < 4; ++row) into.push_back(matrix[column][row]);
    }
}

void Append(std::vector<float>& into, const Rect& box) {
    into.insert(into.end(), {box.Min.x, box.Min.y, box.Max.x, box.Max.y});
}

}  // namespace

void NamesInOneSize::OnEnable() {
    if (!names_.empty()) return;
    for (ui::Text* name : Object().GetAllInChildren<ui::Text>(Search::IncludeInactive)) {
        if (name->Object().Name() == "NameText") names_.push_back({name});
    }
}

void NamesInOneSize::OnAfterFrame() {
    bool changed = false;
    for (Fitted& fitted : names_) {
        if (!fitted.Name) continue;
        const ui::Text& name = *fitted.Name;
        const bool shown = name.Object().IsActive();
        const float width = name.Area().Width();
        if (shown == fitted.Shown && width == fitted.Width && name.GetText() == fitted.Text) continue;
        fitted.Shown = shown;
        fitted.Width = width;
        fitted.Text = name.GetText();
        changed = true;
    }
    if (!changed) return;
    float size = FullSize;
    for (const Fitted& fitted : names_) {
        if (!fitted.Name || !fitted.Shown) continue;
        const float width = fitted.Name->PreferredWidth();
        if (width > 0) size = std::min(size, fitted.Name->Style().Size * fitted.Width / width);
    }
    for (const Fitted& fitted : names_) {
        if (fitted.Name && fitted.Shown) fitted.Name->SetSize(std::max(size, theme::kSmallestText));
    }
}

void TitleClearOfFighters::OnEnable() {
    ui::Rectangle::Of(Object()).SetAnchoredPosition({0, 0});
    Object().SetLocalScale(Vector3(1));
    goal_.reset();
    seen_.clear();
    battle_ = FindComponent<BattleManager>();
}

void TitleClearOfFighters::OnAfterFrame() {
    constexpr float kGlideRate = 25;
    ui::Rectangle& holder = ui::Rectangle::Of(Object());
    const Place now{{holder.AnchoredPosition().x, -holder.AnchoredPosition().y}, Object().LocalScale().x};
    if (ResultScreen && ResultScreen->IsActive()) {
        // The result hides the fighters, and its cards stand below the top's middle.
        goal_ = Place{};
    } else if (SceneMoved() || !goal_) {
        FindFighters(battle_.Get(), fighters_);
        if (!goal_ || Covered(*goal_, fighters_) > 0) goal_ = Clearest(fighters_, now.Shift);
    }
    const float apart = glm::distance(goal_->Shift, now.Shift) + std::abs(goal_->Scale - now.Scale) * kBanner.x;
    if (apart < kArrived) return;
    const float left = std::exp(-kGlideRate * Clock::Delta());
    Place next{glm::mix(goal_->Shift, now.Shift, left), std::lerp(goal_->Scale, now.Scale, left)};
    if (glm::distance(goal_->Shift, next.Shift) + std::abs(goal_->Scale - next.Scale) * kBanner.x < kArrived)
        next = *goal_;
    holder.SetAnchoredPosition({next.Shift.x, -next.Shift.y});
    if (next.Scale != now.Scale) Object().SetLocalScale(Vector3(next.Scale));
}

bool TitleClearOfFighters::SceneMoved() {
    looking_.clear();
    const BattleManager* battle = battle_.Get();
    const Camera* camera = Camera::Main();
    if (battle && camera) {
        Append(looking_, camera->GetViewpoint().ViewProjection());
        Append(looking_, camera->PixelViewport());
        for (const Team* team : {&battle->TeamA, &battle->TeamB}) {
            for (const Fighter& fighter : *team) {
                if (!fighter || fighter->Dead) continue;
                Append(looking_, fighter->Object().WorldMatrix());
                const auto& bar = fighter->HealthBar;
                if (bar && bar->MainPanel && bar->MainPanel->IsActive())
                    Append(looking_, ui::Rectangle::Of(*bar->MainPanel).ScreenRect());
            }
        }
    }
    Append(looking_, ui::Rectangle::Of(*Object().Parent()).ScreenRect());
    if (looking_ == seen_) return false;
    std::swap(looking_, seen_);
    return true;
}

float TitleClearOfFighters::Covered(const Place& place, const std::vector<Rect>& fighters) const {
    const ui::Rectangle& canvas = ui::Rectangle::Of(*Object().Parent());
    const Rect screen = canvas.ScreenRect();
    const float pixels = screen.Height() / canvas.LocalRect().Height();
    // The holder stands across the top, and scales about its pivot; the title is in its middle.
    const Rect holder = ui::Rectangle::Of(Object()).LocalRect();
    const Vector2 pivot = Vector2(screen.Centre().x, screen.Max.y) - Vector2(holder.Centre().x, holder.Max.y) * pixels +
                          Vector2(place.Shift.x, -place.Shift.y) * pixels;
    const Vector2 half = kBanner / 2.0f * place.Scale * pixels;
    // With room to spare, since the fighters move on.
    const Vector2 spare(theme::kGap * 2 * pixels);
    float area = 0;
    for (const float drop : {0.0f, kTitleDrop}) {
        const Vector2 centre = pivot + (holder.Centre() - Vector2(0, drop)) * place.Scale * pixels;
        const Rect banner{centre - half, centre + half};
        for (const Rect& fighter : fighters) {
            const Rect both = banner.Intersection({fighter.Min - spare, fighter.Max + spare});
            if (!both.IsEmpty()) area += both.Width() * both.Height();
        }
    }
    return area;
}

TitleClearOfFighters::Place TitleClearOfFighters::Clearest(const std::vector<Rect>& fighters, Vector2 from) const {
    constexpr float kScaleStep = 0.1f;
    const Vector2 room = ui::Rectangle::Of(*Object().Parent()).LocalRect().Size();
    Place least{{from}, 1};
    float leastArea = std::numeric_limits<float>::max();
    // From full size down: the first scale with a clear place has it. At each, the title keeps its top by the screen's.
    for (int step = 0; 1 - step * kScaleStep >= kSmallest - kScaleStep / 2; ++step) {
        const float scale = 1 - step * kScaleStep;
        const float lowest = room.y - (kBanner.y + kTitleDrop) * scale - theme::kSafeMargin;
        const float aside = std::max(room.x / 2 - kBanner.x / 2 * scale - theme::kSafeMargin, 0.0f);
        Place best{from, scale};
        float bestArea = Covered(best, fighters);
        float nearest = std::numeric_limits<float>::max();
        for (float across = -aside; across <= aside; across += theme::kGap) {
            for (float lowered = 0; lowered <= lowest; lowered += theme::kGap) {
                const Place place{{across, lowered}, scale};
                const float area = Covered(place, fighters);
                const float distance = glm::distance(place.Shift, from);
                if (area < bestArea || (area == bestArea && distance < nearest)) {
                    bestArea = area;
                    nearest = distance;
                    best = place;
                }
            }
        }
        if (bestArea == 0) return best;
        if (bestArea < leastArea) {
            leastArea = bestArea;
            least = best;
        }
    }
    return least;
}

}  // namespace tavo
