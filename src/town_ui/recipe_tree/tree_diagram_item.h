#pragma once

#include <functional>
#include <memory>

#include "town_ui/recipe_tree/tree_view.h"

namespace tavo::Lorvane {

/// An item's icon with an amount: a node of the recipe tree, and on its own the item cell of the whole interface.
class TreeDiagramItem : public TreeItem {
public:
    Ref<SceneObject> front;       ///< The line towards the parent.
    Ref<SceneObject> rear;        ///< The line towards the children; a spacer has none.
    Ref<SceneObject> front_up;    ///< The bracket towards the sibling before.
    Ref<SceneObject> front_down;  ///< The bracket towards the sibling after.
    Ref<ui::Image> ItemIcon;
    Ref<SceneObject> ItemIconHolder;
    Ref<SceneObject> AmountHolder;
    Ref<ui::Text> AmountText;
    Ref<ui::Image> ResourceIcon;
    Ref<SceneObject> ResourceIconHolder;
    Ref<SceneObject> RootMark;  ///< Stands in for the amount on a tree's root; it holds the name.

    Ref<TreeDiagramItem> parentItem;
    Ref<TreeView> linkedTreeDiagram;
    std::function<void()> onSelect;

    /// Makes it a lone cell of that craftable, without lines. Fill it afterwards with one of the two below.
    TreeDiagramItem& StandAlone(int craftableId, int64_t amount, std::function<void()> action);
    /// Shows how many the player has of how many are needed, in red when short; for a resource, the need alone.
    void TavoInit();
    /// Shows the amount alone.
    void MapQuestRewardInit();

    void OnSelect();
    // A cell has no controls to fold or tick it.
    void OnExpend() {}
    void OnCollapse() {}
    void OnCheck() {}
    void OnUncheck() {}
};

}  // namespace tavo::Lorvane
