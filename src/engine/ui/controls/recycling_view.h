#pragma once

#include <vector>

#include "engine/scene/object_template.h"
#include "engine/ui/controls/scroll_view.h"

namespace tavo::ui {

/// The component of one row or cell of a recycling view, which shows one item after another.
class ViewsHolder : public Widget {
public:
    int ItemIndex = -1;  ///< -1 while it waits to be used again.

    /// Once, when the row has been made: the place to find its widgets and listen to its buttons.
    virtual void CollectViews() {}
    /// It stops showing its item, whether to be hidden or filled again: the place to end timers and loads.
    virtual void OnRecycled() {}
};

/// A vertical list or grid that makes only the rows in view. It sits beside a ScrollView; see ListAdapter.
///
/// A row is as high as it asks to be once filled: the height set on its rectangle, or else that of its content.
class RecyclingView : public Widget {
public:
    ObjectTemplate RowTemplate;
    Insets Padding;
    float Spacing = 0;
    /// Above 0 it is a grid, of as many columns as fit at this width, widened to fill the view.
    float MinCellWidth = 0;
    Ref<SceneObject> ShownWhenEmpty;
    /// A list that stands still shows only whole lines: moved by the player, it comes to rest with a line at its top,
    /// and its view hides what an edge would cut. For lines of unlike heights, which no height of a view suits.
    bool WholeLinesAtRest = false;

    virtual int ItemCount() const = 0;

    /// The items have changed: fills the visible rows again and keeps the scroll position. A hidden view does so when
    /// it is shown.
    void Refresh();

    /// Puts the point `itemPivot` of an item at the point `viewPosition` of the view, as far as the ends allow. Both
    /// are fractions from the top.
    void ScrollTo(int itemIndex, float viewPosition = 0, float itemPivot = 0);
    /// Glides just far enough that the item's line is whole in view, with a line at the top, if it is not; a later
    /// ScrollTo overrides it.
    void GlideIntoView(int itemIndex);

    void OnEnable() override;
    void OnAfterFrame() override;

protected:
    /// In the order of their items.
    const std::vector<Ref<ViewsHolder>>& ShownHolders() const { return shown_; }
    SceneObject& InstantiateRow() const;

    virtual ViewsHolder& MakeHolder(int itemIndex) = 0;
    virtual void FillHolder(ViewsHolder& holder) = 0;

private:
    struct Target {
        int Item;
        float ViewPosition;
        float ItemPivot;
    };

    ScrollView& Scroll() const { return *Object().Get<ScrollView>(); }
    void Update();
    void Reset();
    void SumHeights();
    int LineAt(float offset) const;
    void ApproachTarget() const;
    /// False when measuring has moved lines.
    bool ShowLinesInView();
    void KeepOnly(int firstItem, int endItem);
    /// Returns the height that the item's row asks for.
    float Show(int itemIndex, bool refill);
    ViewsHolder& TakeHolder(int itemIndex);
    void PlaceRows() const;
    void GlideToReveal();
    void RestOnWholeLines();
    /// The offset nearest to `offset` that has a line at the top, or the end.
    float NearestLineStart(float offset) const;
    /// Hides the parts of lines that the edges cut, while `still`.
    void ClipToWholeLines(bool still) const;

    std::vector<Ref<ViewsHolder>> shown_;
    std::vector<Ref<ViewsHolder>> spare_;
    std::vector<float> heights_;  ///< Of each line; 0 until it has been seen.
    std::vector<float> tops_;     ///< Of each line, and one more for the end.
    float usualHeight_ = 0;       ///< Taken for the lines not yet seen.
    float width_ = 0;
    float cellWidth_ = 0;
    int columns_ = 1;
    int count_ = 0;
    bool stale_ = true;
    bool unfilled_ = false;  ///< The shown rows have been recycled in place.
    bool updating_ = false;
    bool moving_ = false;  ///< Since it was last at rest.
    std::optional<Target> target_;
    std::optional<int> revealed_;  ///< The item that GlideIntoView asked for, until it is measured.
};

}  // namespace tavo::ui
