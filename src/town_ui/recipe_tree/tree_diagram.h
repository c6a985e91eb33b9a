#pragma once

#include "town_ui/recipe_tree/tree_diagram_item.h"

namespace tavo::Lorvane {

/// One column of a diagram: the nodes of one depth.
class TreeDiagramLayer : public ui::Widget {
public:
    std::vector<Ref<TreeDiagramItem>> itemList;  ///< From the top, with the spacers.
    Ref<TreeView> linkedTreeDiagram;

    void Clear();
    float CellsHeight() const;
    void UpdateHeight() { Area().SetHeight(CellsHeight()); }
    void ExpendAll(bool expend);
};

/// A tree as columns of cells. A cell is as tall as all that it leads to, so its children start level with it.
class TreeDiagram : public TreeView {
public:
    static constexpr float kMargins = 40;  ///< What the container has beyond its cells along each axis, in dp.

    ObjectTemplate dummyItemPrefab;  ///< A TreeDiagramItem that shows nothing.
    ObjectTemplate layerPrefab;      ///< Has a TreeDiagramLayer.
    Ref<ui::Rectangle> layerContainer;
    Ref<SceneObject> ShownWhenEmpty;
    std::vector<Ref<TreeDiagramLayer>> layerList;  ///< The root's comes first.
    Event<> Drawn;

    void Clear() override;
    /// Fills the cells again where they are, for when only the player's stock has changed.
    void RefreshAmounts() const;
    void OnSelectItem(TreeItem& item) override;
    /// Makes `item` and every cell that leads to it taller.
    static void UpdateParentHeight(TreeDiagramItem* item, float addHeight);

    void OnFrame() override;

private:
    void Measure(const TreeItem& sample) override;
    void Draw() override;
    void UpdateNode(const std::string& nodeName, int layer, TreeDiagramItem* parent);
    void AddLayer();
    void AddSpacers(int layer);
    TreeDiagramItem& AddCell(const ObjectTemplate& prefab, int layer);
    void Zoom(float factor) const;

    float itemHeight = 0;
};

}  // namespace tavo::Lorvane
