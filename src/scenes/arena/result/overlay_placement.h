#pragma once

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <ranges>
#include <vector>

#include "arena/battle/display/health_bar_behaviour.h"
#include "arena/battle/fighter/character_behaviour.h"
#include "arena/battle/flow/battle_manager.h"
#include "engine/render/components/camera.h"
#include "engine/time/clock.h"
#include "engine/ui/layout/rectangle.h"
#include "engine/ui/text/text.h"
#include "scenes/arena/screen_bounds.h"
#include "scenes/kit/theme.h"

// Where the battle overlay's texts stand: the versus screen's names and the outcome's title.
namespace tavo {

/// Sets every name below it in one size, the largest at which each fits, so that a long name is not smaller than its
/// neighbours.
class NamesInOneSize final : public Component {
public:
    void OnAfterFrame() override {
        const std::vector<ui::Text*> names = Object().GetAllInChildren<ui::Text>();
        float size = FullSize;
        for (const ui::Text* name : std::views::filter(names, IsName)) {
            const float width = name->PreferredWidth();
            if (width > 0) size = std::min(size, name->Style().Size * name->Area().Width() / width);
        }
        for (ui::Text* name : std::views::filter(names, IsName)) name->SetSize(std::max(size, theme::kSmallestText));
    }

    float FullSize = 0;

private:
    static bool IsName(const ui::Text* text) { return text->Object().Name() == "NameText"; }
};

/// Keeps the title, both where it rests and where it first drops to, clear of the fighters still standing and their
/// health bars. It starts at the top's middle; once a fighter comes under it, it glides to the nearest clear place,
/// down and if need be aside, or to where it covers the least.
class TitleClearOfFighters final : public Component {
public:
    static constexpr Vector2 kBanner{300, 76};

    void OnEnable() override {
        ui::Rectangle::Of(Object()).SetAnchoredPosition({0, 0});
        goal_.reset();
    }

    void OnAfterFrame() override {
        constexpr float kGlideRate = 25;
        ui::Rectangle& holder = ui::Rectangle::Of(Object());
        const Vector2 now{holder.AnchoredPosition().x, -holder.AnchoredPosition().y};
        const std::vector<Rect> fighters = Fighters();
        if (!goal_ || Covered(*goal_, fighters) > 0) goal_ = Clearest(fighters, now);
        const Vector2 next = glm::mix(*goal_, now, std::exp(-kGlideRate * Clock::Delta()));
        holder.SetAnchoredPosition({next.x, -next.y});
    }

private:
    static constexpr float kTitleDrop = 100;  ///< Below its place, where a title first shows.

    static std::vector<Rect> Fighters() {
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

    /// How much of `fighters` the title covers, in square pixels, when its holder is moved by `shift` dp, right and
    /// down.
    float Covered(Vector2 shift, const std::vector<Rect>& fighters) const {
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

    /// The clear place nearest to `from`, or the one that covers the least.
    Vector2 Clearest(const std::vector<Rect>& fighters, Vector2 from) const {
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

    std::optional<Vector2> goal_;
};

}  // namespace tavo
