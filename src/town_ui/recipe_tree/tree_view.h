#pragma once

#include "engine/scene/object_template.h"
#include "engine/ui/draw/image.h"
#include "engine/ui/text/text.h"
#include "town_ui/recipe_tree/tree_options.h"

namespace tavo::Lorvane {

/// The widget of one node.
class TreeItem : public ui::Widget {
public:
    Ref<ui::Text> nameText;
    Ref<ui::Image> background;
    std::shared_ptr<Data> data;
    int layer = 0;  ///< Its depth.
};

/// What the diagram and the list have in common. Both show the SeriesData of their object, by its Options.
class TreeView : public ui::Widget {
public:
    ObjectTemplate itemPrefab;  ///< Has a TreeItem.
    Ref<TreeItem> currentItem;

    /// Makes all widgets anew. It does nothing before the view has first been shown.
    void Refresh();
    virtual void Clear() { seriesDict.clear(); }

    virtual void OnSelectItem(TreeItem& item);
    void DeselectItem();
    void OnExpendItem(TreeItem& item) { SetExpanded(item, true); }
    void OnCollapseItem(TreeItem& item) { SetExpanded(item, false); }
    void OnCheckItem(TreeItem& item) { SetChecked(item, true); }
    void OnUncheckItem(TreeItem& item) { SetChecked(item, false); }
    /// Ticks or clears every node below the one with the id `key`, shown or not.
    void ToggleChildren(const std::string& key, bool flag);
    /// The linkedItemID of each ticked node, series by series.
    std::vector<std::string> GetSelectedItems() const;

    void OnPointerEnter() { isPointerOver = true; }
    void OnPointerExit() { isPointerOver = false; }

    void OnCreate() override;
    void OnEnable() override { Refresh(); }
    void OnFrame() override;

protected:
    /// Learns what it needs from an untouched instance of the template.
    virtual void Measure(const TreeItem& sample) { itemNormalColor = sample.background->GetColor(); }
    /// Makes the widgets of `seriesDict`.
    virtual void Draw() = 0;

    Options& GetOptions() const { return Object().GetOrAdd<Options>(); }

    SeriesDictionary seriesDict;
    bool isPointerOver = false;

private:
    void SetExpanded(TreeItem& item, bool expanded);
    void SetChecked(TreeItem& item, bool checked);

    bool init = false;
    Color itemNormalColor = kWhite;
};

}  // namespace tavo::Lorvane
