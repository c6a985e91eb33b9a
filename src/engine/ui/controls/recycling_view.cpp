#include "engine/ui/controls/recycling_view.h"

#include <algorithm>

#include "engine/core/numbers.h"
#include "engine/ui/layout/layout.h"
#include "engine/ui/mask.h"

namespace tavo::ui {
namespace {

/// Measuring rows moves the lines below them, which may bring others into view.
constexpr int kMostSettlingRounds = 8;
constexpr float kLeastRowHeight = 8;
/// An edge this near to that of a line, in dp, does not cut it.
constexpr float kCutTolerance = 0.5f;

}  // namespace

void RecyclingView::Refresh() {
    stale_ = true;
    if (IsRunning()) {
        Update();
    } else {
        KeepOnly(0, 0);
    }
}

void RecyclingView::ScrollTo(int itemIndex, float viewPosition, float itemPivot) {
    target_ = {itemIndex, viewPosition, itemPivot};
    revealed_.reset();
    if (IsRunning()) Update();
}

void RecyclingView::GlideIntoView(int itemIndex) {
    revealed_ = itemIndex;
    if (IsRunning()) Update();
}

void RecyclingView::OnEnable() {
    stale_ = true;
}

void RecyclingView::OnAfterFrame() {
    Update();
}

SceneObject& RecyclingView::InstantiateRow() const {
    return RowTemplate.Instantiate(&Scroll().Content->Object());
}

void RecyclingView::Update() {
    if (std::exchange(updating_, true)) return;
    if (stale_) FlushLayout();
    if (stale_ || count_ != ItemCount() || width_ != Scroll().Viewport().Width()) Reset();

    if (Scroll().Viewport().Width() > 0) {
        for (int round = 0; round < kMostSettlingRounds && !stale_; ++round) {
            if (ShowLinesInView()) break;
        }
        target_.reset();
        PlaceRows();
        if (revealed_ && !stale_) GlideToReveal();
        if (WholeLinesAtRest) RestOnWholeLines();
    }
    updating_ = false;
}

void RecyclingView::Reset() {
    stale_ = false;
    count_ = ItemCount();
    width_ = Scroll().Viewport().Width();
    if (ShownWhenEmpty) ShownWhenEmpty->SetActive(count_ == 0);

    const float room = std::max(width_ - Padding.Total().x, 0.0f) + Spacing;
    columns_ = MinCellWidth > 0 ? std::max(ToInt32(room / (MinCellWidth + Spacing)), 1) : 1;
    cellWidth_ = room / static_cast<float>(columns_) - Spacing;

    // The old heights stay as estimates, so that the view does not jump.
    heights_.resize(static_cast<size_t>((count_ + columns_ - 1) / columns_));
    SumHeights();
    if (Scroll().Offset().y > Scroll().MaxOffset().y) Scroll().SetOffset(Scroll().Offset());

    // Rows keep their places where they can, so a refresh does not take a button from under a finger.
    KeepOnly(0, count_);
    for (const auto& holder : shown_) holder->OnRecycled();
    unfilled_ = true;
}

void RecyclingView::SumHeights() {
    tops_.resize(heights_.size() + 1);
    double top = Padding.Top;
    for (size_t line = 0; line < tops_.size(); ++line) {
        tops_[line] = static_cast<float>(top);
        if (line < heights_.size()) top += (heights_[line] > 0 ? heights_[line] : usualHeight_) + Spacing;
    }
    Scroll().Content->SetHeight(tops_.back() - Spacing + Padding.Bottom);
}

int RecyclingView::LineAt(float offset) const {
    const auto after = std::upper_bound(tops_.begin() + 1, tops_.end() - 1, offset);
    return static_cast<int>(after - tops_.begin()) - 1;
}

void RecyclingView::ApproachTarget() const {
    const auto line = static_cast<size_t>(std::clamp(target_->Item, 0, count_ - 1) / columns_);
    const float point = Lerp(tops_[line], tops_[line + 1] - Spacing, target_->ItemPivot);
    Scroll().SetOffset({0, point - target_->ViewPosition * Scroll().Viewport().Height()});
}

bool RecyclingView::ShowLinesInView() {
    if (count_ == 0) return true;
    ScrollView& scroll = Scroll();
    if (target_) ApproachTarget();

    const bool unmeasured = usualHeight_ == 0;
    const int first = unmeasured ? 0 : LineAt(scroll.Offset().y);
    int last = unmeasured ? 0 : LineAt(scroll.Offset().y + scroll.Viewport().Height());
    // The line to be glided to is measured before the glide, so that it ends where the line does.
    if (revealed_ && !unmeasured) last = std::max(last, std::clamp(*revealed_, 0, count_ - 1) / columns_);
    // The topmost row that the player already sees stays still while the ones above it are measured.
    const int anchor = shown_.empty() ? first : std::clamp(shown_.front()->ItemIndex / columns_, first, last);
    KeepOnly(first * columns_, (last + 1) * columns_);

    bool settled = true;
    const bool refill = std::exchange(unfilled_, false);
    for (int line = first; line <= last; ++line) {
        float height = 0;
        for (int item = line * columns_; item < std::min((line + 1) * columns_, ItemCount()); ++item) {
            height = std::max(height, Show(item, refill));
        }
        if (usualHeight_ == 0) usualHeight_ = height;
        settled &= std::exchange(heights_[line], height) == height;
    }
    if (settled) return true;

    const float anchorTop = tops_[anchor];
    SumHeights();
    scroll.Shift({0, tops_[anchor] - anchorTop});
    return false;
}

void RecyclingView::KeepOnly(int firstItem, int endItem) {
    std::erase_if(shown_, [&](const Ref<ViewsHolder>& holder) {
        if (!holder) return true;
        if (holder->ItemIndex >= firstItem && holder->ItemIndex < endItem) return false;
        if (!unfilled_) holder->OnRecycled();
        holder->ItemIndex = -1;
        holder->Object().SetActive(false);
        spare_.push_back(holder);
        return true;
    });
}

float RecyclingView::Show(int itemIndex, bool refill) {
    const auto place = std::ranges::lower_bound(shown_, itemIndex, {}, [](const auto& row) { return row->ItemIndex; });
    const bool present = place != shown_.end() && (*place)->ItemIndex == itemIndex;
    ViewsHolder& holder = present ? **place : TakeHolder(itemIndex);
    if (!present) shown_.insert(place, holder);

    Rectangle& area = holder.Area();
    if (!present || refill) {
        holder.ItemIndex = itemIndex;
        area.Place(kTopLeft, area.AnchoredPosition(), {cellWidth_, area.AskedSize().y});
        holder.Object().SetActive(true);
        FillHolder(holder);
        if (area.AskedSize().y == 0) ForceLayout(holder.Object());
    }
    return std::max(MeasureInGroup(area, Axis::Vertical).Preferred, kLeastRowHeight);
}

ViewsHolder& RecyclingView::TakeHolder(int itemIndex) {
    std::erase(spare_, Ref<ViewsHolder>());
    if (spare_.empty()) return MakeHolder(itemIndex);
    ViewsHolder& holder = *spare_.back();
    spare_.pop_back();
    return holder;
}

void RecyclingView::PlaceRows() const {
    int sibling = 0;
    for (const auto& holder : shown_) {
        const auto line = static_cast<size_t>(holder->ItemIndex / columns_);
        const auto column = static_cast<float>(holder->ItemIndex % columns_);
        Rectangle& area = holder->Area();
        area.SetPivot(kCentre);
        area.Arrange(Axis::Horizontal, Padding.Left + column * (cellWidth_ + Spacing), cellWidth_);
        area.Arrange(Axis::Vertical, tops_[line], heights_[line]);
        if (holder->Object().SiblingIndex() != sibling) holder->Object().SetSiblingIndex(sibling);
        ++sibling;
    }
}

void RecyclingView::GlideToReveal() {
    const int item = *std::exchange(revealed_, std::nullopt);
    if (count_ == 0) return;
    ScrollView& scroll = Scroll();
    const auto line = static_cast<size_t>(std::clamp(item, 0, count_ - 1) / columns_);
    const float top = scroll.Offset().y;
    const float height = scroll.Viewport().Height();
    const float end = tops_[line + 1] - Spacing;
    float to = top;
    if (tops_[line] < top - kCutTolerance) {
        to = tops_[line] - Padding.Top;
    } else if (end > top + height + kCutTolerance) {
        // The nearest place for a line at the top that shows this one down to its end; a line taller than the view
        // shows its top.
        to = tops_[line] - Padding.Top;
        for (size_t above = 0; above < line; ++above) {
            if (tops_[above] - Padding.Top + height + kCutTolerance >= end) {
                to = tops_[above] - Padding.Top;
                break;
            }
        }
    }
    if (to != top) scroll.GlideTo({scroll.Offset().x, to});
}

void RecyclingView::RestOnWholeLines() {
    ScrollView& scroll = Scroll();
    bool still = scroll.IsAtRest();
    if (still && std::exchange(moving_, false) && count_ > 0) {
        scroll.GlideTo({scroll.Offset().x, NearestLineStart(scroll.Offset().y)});
        still = scroll.IsAtRest();
    }
    moving_ = moving_ || !still;
    ClipToWholeLines(still);
}

float RecyclingView::NearestLineStart(float offset) const {
    const float end = Scroll().MaxOffset().y;
    float nearest = end;
    // A line stands as far below the top as the first one does at the start.
    for (size_t line = 0; line + 1 < tops_.size() && tops_[line] - Padding.Top < end; ++line) {
        const float start = tops_[line] - Padding.Top;
        if (std::abs(start - offset) < std::abs(nearest - offset)) nearest = start;
    }
    return nearest;
}

void RecyclingView::ClipToWholeLines(bool still) const {
    auto* mask = Scroll().Viewport().Object().Get<Mask>();
    if (!mask) return;
    Insets margins;
    const float top = Scroll().Offset().y;
    const float height = Scroll().Viewport().Height();
    const float bottom = top + height;
    if (still && count_ > 0) {
        // Each line reaches down to the spacing below it; a cut in the spacing cuts nothing.
        const auto endOf = [this](int line) { return tops_[static_cast<size_t>(line) + 1] - Spacing; };
        const int first = LineAt(top);
        const int last = LineAt(bottom);
        if (top > tops_[static_cast<size_t>(first)] + kCutTolerance && top < endOf(first) - kCutTolerance) {
            margins.Top = endOf(first) - top;
        }
        if (bottom > tops_[static_cast<size_t>(last)] + kCutTolerance && bottom < endOf(last) - kCutTolerance) {
            // From the end of the line above, so that what the hidden line draws over the spacing hides with it.
            margins.Bottom = bottom - (last > first ? endOf(last - 1) : tops_[static_cast<size_t>(last)]);
        }
        // A view too short for a whole line shows what it can.
        if (margins.Top + margins.Bottom >= height) margins = {};
    }
    if (mask->Margins != margins) mask->Margins = margins;
}

}  // namespace tavo::ui
