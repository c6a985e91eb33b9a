#include <algorithm>
#include <span>
#include <vector>

#include "engine/platform/screen.h"
#include "engine/render/components/camera.h"
#include "engine/scene/engine.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/layout/layout.h"
#include "engine/ui/text/text.h"
#include "town/buildings/buildings_behaviour.h"
#include "town_ui/ui_manager.h"
#include "town_ui/widgets/map_room.h"

namespace tavo {
namespace {

constexpr float kOpeningPivot = -0.5f;
constexpr float kPivotOnTheRight = -0.35f;
constexpr float kPivotOnTheLeft = 1.35f;
constexpr float kReachInWidths = 1.5f;
constexpr float kReachMargin = 10;
constexpr float kArrowClearance = 24;  ///< From the bubble's corners.
constexpr Vector2 kPointClearance{12, 12};
constexpr float kLeastHeightAside = 150;  ///< It stands beside its building if it has that much room there.

/// Room kept from frame to frame, in dp, so that the bubble allocates nothing while it follows its building.
struct InfoPanelRoom {
    std::vector<Rect> Hud;
    std::vector<Rect> Aside;  ///< The HUD's controls and the building's point.
};

void PutBeside(ui::Rectangle& panel, float pivot) {
    panel.Object().Find("LeftArrow")->SetActive(pivot < 0);
    panel.Object().Find("RightArrow")->SetActive(pivot > 0);
    if (panel.Pivot().x != pivot) panel.SetPivot({pivot, 0.5f});
}

/// Changes sides only at the edges, so that it does not flicker in the middle.
void ChooseSide(ui::Rectangle& panel, float x, float screenWidth) {
    const float reach = kReachInWidths * panel.Width() + kReachMargin;
    const bool nearLeft = x - reach < 0;
    const bool nearRight = x + reach > screenWidth;
    if (nearLeft && (!nearRight || x <= screenWidth / 2)) {
        PutBeside(panel, kPivotOnTheRight);
    } else if (nearRight) {
        PutBeside(panel, kPivotOnTheLeft);
    }
}

/// How high the panel is with all its rows in view.
float RowsHeight(const ui::Rectangle& panel) {
    const auto& scroll = *panel.Object().Find<ui::ScrollView>("Scroll View");
    const float frame = panel.Height() - scroll.Viewport().Height();
    return std::round(frame + scroll.Content->Height());
}

/// A text over the next part of its row, such as "Walls" over the walls' colours, is not shown without that part.
bool HeadsWhatFollows(SceneObject& part) {
    if (!part.Get<ui::Text>()) return false;
    const std::span<SceneObject* const> parts = part.Parent()->Children();
    const auto next =
        std::ranges::find_if(std::ranges::next(std::ranges::find(parts, &part)), parts.end(), &SceneObject::IsActive);
    return next != parts.end() &&
           ui::Rectangle::Of(**next).ScreenRect().Max.y <= ui::Rectangle::Of(part).ScreenRect().Min.y + 0.5f;
}

/// The lowest end of a row, or of a part of one, that lies within `height` of the top of the rows.
float LastEndWithin(const ui::Rectangle& content, float height) {
    const float top = content.ScreenRect().Max.y;
    const float scale = Screen::PixelsPerDp();
    float last = 0;
    const auto consider = [&](SceneObject& object) {
        if (!object.IsActive()) return;
        const float end = (top - ui::Rectangle::Of(object).ScreenRect().Min.y) / scale;
        if (end <= height) last = std::max(last, end);
    };
    for (SceneObject* row : content.Object().Children()) {
        consider(*row);
        for (SceneObject* part : row->Children()) {
            if (!HeadsWhatFollows(*part)) consider(*part);
        }
    }
    return last;
}

void FitRows(ui::Rectangle& panel, float mostHeight) {
    float height = RowsHeight(panel);
    if (height > mostHeight) {
        // Rows that must scroll open with the view ending between two of them, so that it cuts through no text.
        const auto& scroll = *panel.Object().Find<ui::ScrollView>("Scroll View");
        const float frame = panel.Height() - scroll.Viewport().Height();
        const float rows = LastEndWithin(*scroll.Content, mostHeight - frame);
        height = rows > 0 ? frame + rows : mostHeight;
    }
    if (height != panel.Height()) panel.SetHeight(height);
}

/// Puts the pivot at `point`, or as near to it as keeps the panel within `room` and clear of `hud`.
void PlaceWithin(ui::Rectangle& panel, Vector2 point, const Rect& room, std::span<const Rect> hud) {
    const Rect edges = panel.LocalRect();
    const Vector2 position = point + MoveClear(room, {point + edges.Min, point + edges.Max}, hud);
    panel.Object().SetPosition(Vector3(position * Screen::PixelsPerDp(), 0));

    const float travel = std::max(0.0f, panel.Height() / 2 - kArrowClearance);
    for (const char* name : {"LeftArrow", "RightArrow"}) {
        SceneObject& arrow = *panel.Object().Find(name);
        arrow.SetLocalPosition({arrow.LocalPosition().x, std::clamp(point.y - position.y, -travel, travel), 0});
    }
}

}  // namespace

void UiManager::PopulateBuildingsInfoPanel(const BuildingDisplay& display) {
    UiHelper::PopulateBuildingsInfoPanel(Population, display, InfoTimerTween);
    StartRoutine(RebuildLayout());
}

StepRoutine UiManager::RebuildLayout() {
    co_await NextFrame();
    if (auto* scroll = MapInfoUI && MapInfoUI->IsActive() ? MapInfoUI->GetInChildren<ui::ScrollView>() : nullptr) {
        scroll->SetOffset({0, 0});
    }
}

void UiManager::PlacedBuildingInfo(bool show, SceneObject& parentTo, BuildingState state,
                                   const SpawnedBuildingData& buildingData, BuildingsBehaviour& buildingsBehaviour) {
    if (!MapInfoUI) return;
    // A building that ends its construction or its move must not close the bubble of another.
    if (!show && InfoTarget && InfoTarget != &parentTo) return;
    MapInfoUI->SetActive(show);
    InfoTarget = show ? &parentTo : nullptr;
    if (!show) {
        InfoTimerTween.Kill();
        return;
    }

    PlaySound(SFXSound::PopUpOpen);
    auto& panel = *MapInfoUI->Find<ui::Rectangle>(UiHelper::kBubblePanel);
    PutBeside(panel, kOpeningPivot);
    PopulateBuildingsInfoPanel({panel.Object(), *MapInfoUI->Find(UiHelper::kBubbleContent),
                                *buildingData.OriginalBuildingData, buildingData, state, buildingsBehaviour});
    MoveInfoPanel();
}

void UiManager::MoveInfoPanel() const {
    if (!InfoTarget || !TargetCamera) return;
    const float scale = Screen::PixelsPerDp();
    const Vector2 point = Vector2(TargetCamera->WorldToScreenPoint(InfoTarget->Position() + RightCorrection)) / scale;
    const Rect pixels = MapRoom();
    const Rect room{pixels.Min / scale, pixels.Max / scale};

    InfoPanelRoom& kept = EngineState<InfoPanelRoom>();
    std::vector<Rect>& hud = kept.Hud;
    const std::span<const Rect> onScreen = HudControls();
    hud.resize(onScreen.size());
    std::ranges::transform(onScreen, hud.begin(),
                           [scale](const Rect& control) { return Rect{control.Min / scale, control.Max / scale}; });

    auto& panel = *MapInfoUI->Find<ui::Rectangle>(UiHelper::kBubblePanel);
    ui::FlushLayout();
    ChooseSide(panel, point.x, Screen::Size().x / scale);
    const float left = point.x - panel.Pivot().x * panel.Width();
    const auto tallest = [&](std::span<const Rect> obstacles) {
        return std::min(room.Height(), TallestClear(room, {left, left + panel.Width()}, panel.Width(), obstacles));
    };
    // Nor does it hide the building that it points at, unless there is no room beside that.
    std::vector<Rect>& aside = kept.Aside;
    aside.assign(hud.begin(), hud.end());
    aside.push_back({point - kPointClearance, point + kPointClearance});
    const float wanted = std::min({RowsHeight(panel), tallest(hud), kLeastHeightAside});
    const std::vector<Rect>& obstacles = tallest(aside) >= wanted ? aside : hud;
    FitRows(panel, tallest(obstacles));
    PlaceWithin(panel, point, room, obstacles);
}

}  // namespace tavo
