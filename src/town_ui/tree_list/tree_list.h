#pragma once

#include "engine/ui/controls/button.h"
#include "town_ui/recipe_tree/tree_view.h"

namespace tavo::Lorvane {

/// One row of a TreeList.
class TreeListItem : public TreeItem {
public:
    Ref<ui::Text> statusText;
    Ref<ui::Button> expend;    ///< Shown while the node is collapsed.
    Ref<ui::Button> collapse;  ///< Shown while it is expanded.
    Ref<ui::Button> check;     ///< Shown while it is ticked.
    Ref<ui::Button> uncheck;   ///< Shown while it is not.
    Ref<SceneObject> toggleSlot;
    Ref<ui::Rectangle> offset;  ///< Its width indents the row.
    Ref<TreeView> linkedTreeList;

    void Show(const Options& options, bool hasChildren) const;

    void OnSelect() { linkedTreeList->OnSelectItem(*this); }
    void OnExpend() { linkedTreeList->OnExpendItem(*this); }
    void OnCollapse() { linkedTreeList->OnCollapseItem(*this); }
    void OnCheck() { linkedTreeList->OnCheckItem(*this); }
    void OnUncheck() { linkedTreeList->OnUncheckItem(*this); }
};

/// A tree as an indented list, with a row for each node that shows.
class TreeList : public TreeView {
public:
    Ref<ui::Rectangle> container;
    std::vector<Ref<TreeListItem>> itemList;

    void Clear() override;
    /// Appends the rows of a series, each followed by those of its expanded children.
    void UpdateNode(const std::string& nodeName, int layer);
    void OnSelectItem(TreeItem& item) override;

private:
    void Draw() override;
};

}  // namespace tavo::Lorvane
