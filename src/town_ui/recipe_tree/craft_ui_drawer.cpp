#include "town_ui/recipe_tree/craft_ui_drawer.h"

#include <algorithm>

#include "base/constants.h"
#include "base/orientation.h"
#include "base/scene_helpers.h"
#include "engine/platform/local_settings.h"
#include "engine/ui/layout/layout.h"
#include "engine/ui/mask.h"
#include "town_ui/recipe_tree/recipe_series.h"

namespace tavo {
namespace {

using Lorvane::TreeDiagram;

/// What a large tree's root keeps between its picture and the edge of the view, in dp.
constexpr float kRootClearance = 4;

/// The pictures of the cells with their amounts, in screen pixels; the root's first.
std::vector<Rect> CellPictures(const TreeDiagram& diagram) {
    std::vector<Rect> pictures;
    for (const auto& column : diagram.layerList) {
        for (const auto& cell : column->itemList) {
            if (!cell->data) continue;
            Rect picture = cell->background->Area().ScreenRect();
            if (cell->AmountHolder && cell->AmountHolder->IsActive()) {
                picture = picture.Union(ui::Rectangle::Of(*cell->AmountHolder).ScreenRect());
            }
            pictures.push_back(picture);
        }
    }
    return pictures;
}

/// How far a tree that runs past its view along `axis` moves towards its root's end, at most `most` pixels, so that
/// the far edge of the view cuts no cell's picture in half; 0 when no move up to that does so.
float WholeCellsShift(const std::vector<Rect>& pictures, const Rect& view, int axis, float most) {
    const auto cuts = [&](float shift) {
        return std::ranges::any_of(pictures, [&](const Rect& picture) {
            return picture.Min[axis] + shift < view.Min[axis] && picture.Max[axis] + shift > view.Min[axis];
        });
    };
    for (float shift = 0; shift <= most; shift += 1) {
        if (!cuts(shift)) return shift;
    }
    return 0;
}

/// A small tree is centred, and a large one keeps the corner with its root in view. When a large one's far cells would
/// be cut by the edge of the view, it moves towards that corner, by no more than the root's own margin allows.
/// Gives the size of the view that it was placed in.
Vector2 PlaceFromTheRoot(const TreeDiagram& diagram) {
    ui::Rectangle& container = *diagram.layerContainer;
    // The panel may have opened in this very frame.
    ui::FlushLayout();
    const Vector2 room = container.Parent()->Size();
    const Vector2 size = container.AskedSize();
    const Vector2 pivot{size.x < room.x ? 0.5f : 1, size.y < room.y ? 0.5f : 1};
    container.Place(pivot, {0, 0}, size);
    ui::FlushLayout();

    auto* mask = container.Parent()->Object().Get<ui::Mask>();
    if (mask) mask->Margins = {};
    const std::vector<Rect> pictures = CellPictures(diagram);
    if (pictures.empty()) return room;
    const Rect view = container.Parent()->ScreenRect();
    const float pixelsPerUnit = view.Width() / room.x;
    Vector2 shift{0, 0};
    for (const int axis : {0, 1}) {
        if (pivot[axis] < 1) continue;
        const float most = view.Max[axis] - pictures.front().Max[axis] - kRootClearance * pixelsPerUnit;
        shift[axis] = WholeCellsShift(pictures, view, axis, most);
    }
    container.Place(pivot, shift / pixelsPerUnit, size);

    // Cells lie almost edge to edge down a column, so the bottom of the view is raised above those it would cut.
    if (!mask || pivot.y < 1) return room;
    float bottom = view.Min.y;
    for (const Rect& picture : pictures) {
        const float low = picture.Min.y + shift.y;
        const float high = picture.Max.y + shift.y;
        if (low < view.Min.y && high > view.Min.y) bottom = std::max(bottom, high);
    }
    mask->Margins.Bottom = (bottom - view.Min.y) / pixelsPerUnit;
    return room;
}

/// Lets the whole view show again, as an empty diagram's hint needs.
void ShowAllOfTheView(const TreeDiagram& diagram) {
    if (auto* mask = diagram.Object().Get<ui::Mask>()) mask->Margins = {};
}

}  // namespace

void CraftUiDrawer::OnCreate() {
    for (size_t index = 0; index < Diagrams().size(); ++index) {
        Diagrams()[index]->Drawn.Add(this, [index](CraftUiDrawer& drawer) {
            const TreeDiagram& diagram = *drawer.Diagrams()[index];
            // The columns are made from the root outwards, and the root stands at the right end.
            KeshServer::Utilities::ReverseChildren(diagram.layerContainer->Object());
            drawer.m_placedIn[index] = PlaceFromTheRoot(diagram);
        });
    }
}

void CraftUiDrawer::OnAfterFrame() {
    // A tree is placed again as it opened when its view changes size, as it does with the window.
    for (size_t index = 0; index < Diagrams().size(); ++index) {
        const TreeDiagram& diagram = *Diagrams()[index];
        if (m_series.empty() || diagram.layerList.empty() || !diagram.Object().IsActive()) continue;
        if (diagram.layerContainer->Parent()->Size() != m_placedIn[index]) {
            m_placedIn[index] = PlaceFromTheRoot(diagram);
        }
    }
}

void CraftUiDrawer::DrawCraftingDiagram(const KeshServer::CraftableItem& item,
                                        const KeshServer::List<KeshServer::CraftableItem>* availiableCraftables) {
    if (availiableCraftables) AvailableItems = *availiableCraftables;
    const bool full = LocalSettings::GetInt(Constants::Prefs::WorkShop::ShortBlueprints, 1) == 0;
    auto series = RecipeSeries(item, AvailableItems, full ? RecipeForm::Full : RecipeForm::Short);
    // Every message of the server leads here. New cells would swallow a tap under way and undo the player's panning.
    if (series == m_series) {
        for (const TreeDiagram* diagram : Diagrams()) diagram->RefreshAmounts();
        return;
    }
    m_series = std::move(series);
    for (TreeDiagram* diagram : Diagrams()) {
        diagram->Object().Get<Lorvane::SeriesData>()->series = m_series;
        diagram->Refresh();
    }
}

void CraftUiDrawer::Clear() {
    m_series.clear();
    for (const TreeDiagram* diagram : Diagrams()) {
        diagram->Object().Get<Lorvane::SeriesData>()->series.clear();
        ShowAllOfTheView(*diagram);
    }
}

void CraftUiDrawer::Erase() {
    Clear();
    for (TreeDiagram* diagram : Diagrams()) {
        if (!diagram->layerList.empty()) diagram->Refresh();
    }
}

ui::Rectangle& CraftUiDrawer::DiagramLayerContainer() const {
    return *(KeshServer::Utilities::IsLandscape() ? CraftingDiagram : PCraftingDiagram)->layerContainer;
}

}  // namespace tavo
