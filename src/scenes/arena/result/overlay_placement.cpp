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

bool IsName(const ui::Text* text) {
    return text->Object().Name() == "NameText";
}

/// The fighters still standing, and their health bars, on the screen.
std::vector<Rect> Fighters() {
    std::vector<Rect> fighters;
    const BattleManager* battle = FindComponent<BattleManager>();
    const Camera* camera = Camera::Main();
    if (!battle || !camera) return fighters;
    for (const Team* team : {&battle->TeamA, &battle->TeamB}) {
        for (const Fighter& fighter : *team) {
            if (!fighter || fighter->Dead) continue;
            fighters.push_back(ScreenBoundsOf(fighter->Object(), *camera));
            const auto& bar = fighter->HealthBar;
            if (bar && bar->MainPanel && bar->MainPanel->IsActive())
                fighters.push_back(ui::Rectangle::Of(*bar->MainPanel).ScreenRect());
        }
    }
    return fighters;
}

}  // namespace

void NamesInOneSize::OnAfterFrame() {
    const std::vector<ui::Text*> names = Object().GetAllInChildren<ui::Text>();
    float size = FullSize;
    for (const ui::Text* name : std::views::filter(names, IsName)) {
        const float width = name->PreferredWidth();
        if (width > 0) size = std::min(size, name->Style().Size * name->Area().Width() / width);
    }
    for (ui::Text* name : std::views::filter(names, IsName)) name->SetSize(std::max(size, theme::kSmallestText));
}

void TitleClearOfFighters::OnEnable() {
    ui::Rectangle::Of(Object()).SetAnchoredPosition({0, 0});
    goal_.reset();
}

void TitleClearOfFighters::OnAfterFrame() {
    constexpr float kGlideRate = 25;
    ui::Rectangle& holder = ui::Rectangle::Of(Object());
    const Vector2 now{holder.AnchoredPosition().x, -holder.AnchoredPosition().y};
    const std::vector<Rect> fighters = Fighters();
    if (!goal_ || Covered(*goal_, fighters) > 0) goal_ = Clearest(fighters, now);
    const Vector2 next = glm::mix(*goal_, now, std::exp(-kGlideRate * Clock::Delta()));
    holder.SetAnchoredPosition({next.x, -next.y});
}

float TitleClearOfFighters::Covered(Vector2 shift, const std::vector<Rect>& fighters) const {
    const ui::Rectangle& canvas = ui::Rectangle::Of(*Object().Parent());
    const Rect screen = canvas.ScreenRect();
    const float pixels = screen.Height() / canvas.LocalRect().Height();
    float area = 0;
    for (const float drop : {0.0f, kTitleDrop}) {
        const Vector2 topMiddle =
            Vector2(screen.Centre().x, screen.Max.y) + Vector2(shift.x, -shift.y - drop - 1) * pixels;
        const Rect banner{
            topMiddle - Vector2(kBanner.x / 2, kBanner.y) * pixels, topMiddle + Vector2(kBanner.x / 2, 0) * pixels};
        // With room to spare, since the fighters move on.
        const Vector2 spare(theme::kGap * 2 * pixels);
        for (const Rect& fighter : fighters) {
            const Rect both = banner.Intersection({fighter.Min - spare, fighter.Max + spare});
            if (!both.IsEmpty()) area += both.Width() * both.Height();
        }
    }
    return area;
}

Vector2 TitleClearOfFighters::Clearest(const std::vector<Rect>& fighters, Vector2 from) const {
    const Vector2 room = ui::Rectangle::Of(*Object().Parent()).LocalRect().Size();
    const float lowest = room.y - kBanner.y - kTitleDrop - theme::kSafeMargin;
    const float aside = std::max(room.x / 2 - kBanner.x / 2 - theme::kSafeMargin, 0.0f);
    Vector2 best = from;
    float least = Covered(best, fighters);
    float nearest = std::numeric_limits<float>::max();
    for (float across = -aside; across <= aside; across += theme::kGap) {
        for (float lowered = 0; lowered <= lowest; lowered += theme::kGap) {
            const Vector2 place{across, lowered};
            const float area = Covered(place, fighters);
            const float distance = glm::distance(place, from);
            if (area < least || (area == least && distance < nearest)) {
                least = area;
                nearest = distance;
                best = place;
            }
        }
    }
    return best;
}

}  // namespace tavo
