#include "town_ui/recipe_tree/craft_ui_drawer.h"

#include "base/constants.h"
#include "base/orientation.h"
#include "base/scene_helpers.h"
#include "engine/platform/local_settings.h"
#include "engine/ui/layout/layout.h"
#include "town_ui/recipe_tree/recipe_series.h"

namespace tavo {
namespace {

using Lorvane::TreeDiagram;

/// A small tree is centred, and a large one keeps the corner with its root in view.
void ShowFromTheRoot(const TreeDiagram& diagram) {
    ui::Rectangle& container = *diagram.layerContainer;
    KeshServer::Utilities::ReverseChildren(container.Object());
    // The panel may have opened in this very frame.
    ui::FlushLayout();
    const Vector2 room = container.Parent()->Size();
    const Vector2 size = container.AskedSize();
    container.Place({size.x < room.x ? 0.5f : 1, size.y < room.y ? 0.5f : 1}, {0, 0}, size);
}

}  // namespace

void CraftUiDrawer::OnCreate() {
    for (TreeDiagram* diagram : Diagrams()) diagram->Drawn.Add(diagram, ShowFromTheRoot);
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
    for (const TreeDiagram* diagram : Diagrams()) diagram->Object().Get<Lorvane::SeriesData>()->series.clear();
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
