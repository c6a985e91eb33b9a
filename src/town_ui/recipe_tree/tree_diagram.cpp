/*
 * Draws a tree depth first as columns of cells, one for each depth. UpdateNode adds the cells of a
 * series and goes down into an expanded node before it takes the next sibling. Going down makes
 * the cells above taller, and spacers push children down to their parent's level, so the columns
 * line up without stored positions. Clear must leave no column in the list, because UpdateNode
 * adds one only where the list is too short.
 */
#include "town_ui/recipe_tree/tree_diagram.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/input/input.h"
#include "town_ui/widgets/widget_refs.h"

namespace tavo::Lorvane {
namespace {

constexpr float kSmallestZoom = 0.4f;
constexpr float kLargestZoom = 2.5f;

}  // namespace

void TreeDiagramLayer::Clear() {
    for (const auto& cell : itemList) cell->Object().Destroy();
    itemList.clear();
}

float TreeDiagramLayer::CellsHeight() const {
    float height = 0;
    for (const auto& cell : itemList) height += cell->Area().AskedSize().y;
    return height;
}

// Spacers have no data. Refresh comes last, since it can destroy this column with its cells; the
// flags outlive them in the shared nodes.
void TreeDiagramLayer::ExpendAll(bool expend) {
    for (const auto& cell : itemList) {
        if (cell->data) cell->data->expend = expend;
    }
    linkedTreeDiagram->Refresh();
}

void TreeDiagram::Measure(const TreeItem& sample) {
    TreeView::Measure(sample);
    itemHeight = sample.Area().Height();
}

void TreeDiagram::Clear() {
    for (const auto& column : layerList) {
        column->Clear();
        Discard(column->Object());
    }
    layerList.clear();
    layerContainer->SetSize({0, 0});
    TreeView::Clear();
}

void TreeDiagram::Draw() {
    const bool hasEntry = seriesDict.contains(kMainSeries);
    if (ShownWhenEmpty) ShownWhenEmpty->SetActive(!hasEntry);
    if (!hasEntry) {
        // Having no tree at all is what a workshop with nothing chosen looks like.
        if (!seriesDict.empty()) Log::Warning("Entry not found. There should be one series with id:\"Main\"");
        return;
    }
    UpdateNode(kMainSeries, 0, nullptr);
    const float width = GetOptions().layerWidth * static_cast<float>(layerList.size());
    // The first column is as tall as the whole tree, because its cells have grown by what is below
    // them.
    layerContainer->SetSize(Vector2(width, layerList.front()->CellsHeight()) + kMargins);
    Drawn();
}

void TreeDiagram::UpdateNode(const std::string& nodeName, int layer, TreeDiagramItem* parent) {
    if (std::ssize(layerList) <= layer) AddLayer();
    if (layer > 0) AddSpacers(layer);
    const DataList nodes = seriesDict.Get(nodeName);
    for (size_t i = 0; i < nodes.size(); ++i) {
        TreeDiagramItem& cell = AddCell(itemPrefab, layer);
        cell.data = nodes[i];
        cell.parentItem = parent;
        cell.front->SetActive(layer > 0);
        cell.front_up->SetActive(i > 0);
        cell.front_down->SetActive(i + 1 < nodes.size());
        cell.TavoInit();

        const size_t children = cell.data->expend ? seriesDict.Get(cell.data->id).size() : 0;
        cell.rear->SetActive(children > 0);
        if (children == 0) continue;
        // The cell's own height already covers one child, so 3 children add 2 rows. If one of them
        // has 2 children, that later adds another row here: 4 in all.
        UpdateParentHeight(&cell, itemHeight * static_cast<float>(children - 1));
        UpdateNode(cell.data->id, layer + 1, &cell);
    }
}

void TreeDiagram::AddLayer() {
    auto& column = *layerPrefab.Instantiate(&layerContainer->Object()).Get<TreeDiagramLayer>();
    column.Area().SetSize({GetOptions().layerWidth, 0});
    column.linkedTreeDiagram = this;
    layerList.emplace_back(column);
}

void TreeDiagram::AddSpacers(int layer) {
    // The last cell of the column before is the parent. Each childless one right above it needs an empty slot.
    const auto& before = layerList[layer - 1]->itemList;
    // With a childless A above the parent B, the new column gets one spacer and then B's children.
    // The walk upwards ends at a cell with children, as the slots above that one were added when
    // its own were. A spacer has no rear and counts as childless.
    for (auto cell = std::next(before.rbegin()); cell != before.rend(); ++cell) {
        if ((*cell)->rear && (*cell)->rear->IsActiveSelf()) return;
        AddCell(dummyItemPrefab, layer);
    }
}

TreeDiagramItem& TreeDiagram::AddCell(const ObjectTemplate& prefab, int layer) {
    TreeDiagramLayer& column = *layerList[layer];
    auto& cell = *prefab.Instantiate(&column.Object()).Get<TreeDiagramItem>();
    cell.layer = layer;
    cell.linkedTreeDiagram = this;
    cell.Area().SetSize({0, itemHeight});
    column.itemList.emplace_back(cell);
    return cell;
}

void TreeDiagram::UpdateParentHeight(TreeDiagramItem* item, float addHeight) {
    for (; item; item = item->parentItem.Get()) item->Area().SetHeight(item->Area().AskedSize().y + addHeight);
}

void TreeDiagram::RefreshAmounts() const {
    for (const auto& column : layerList) {
        for (const auto& cell : column->itemList) {
            if (cell->data) cell->TavoInit();
        }
    }
}

void TreeDiagram::OnSelectItem(TreeItem& item) {
    TreeView::OnSelectItem(item);
    // Keeps the node alive through the event, as a listener that redraws the tree destroys the
    // cell.
    const std::shared_ptr<Data> node = item.data;
    GetOptions().itemSelectEvent(node->CraftableId, *node);
}

void TreeDiagram::OnFrame() {
    TreeView::OnFrame();
    // At a rate of 0.3 a wheel value of 1 gives a factor of 1.3, and -1 gives 0.7. The base class
    // has just updated isPointerOver for this frame.
    if (isPointerOver && Input::Wheel() != 0) Zoom(GetOptions().zoomRate * Input::Wheel() + 1);
}

void TreeDiagram::Zoom(float factor) const {
    SceneObject& container = layerContainer->Object();
    const float before = container.LocalScale().x;
    const float after = std::clamp(before * factor, kSmallestZoom, kLargestZoom);
    const Vector3 pointer(Input::PointerPosition(), 0);
    // Keeps the point under the pointer in place: growing from 1 to 2 with the pointer at 100
    // moves the container from 60 to 20. The ratio uses the clamped scale, so nothing shifts at
    // the limits.
    container.SetPosition(pointer - after / before * (pointer - container.Position()));
    container.SetLocalScale(Vector3(after));
}

}  // namespace tavo::Lorvane
