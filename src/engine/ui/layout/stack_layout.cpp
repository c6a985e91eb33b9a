/*
 * Measures and places children in a line, with one rule along the line and another across it.
 * Along it, the members' extents are added up and ShareOf divides the room among them; across it,
 * each member is sized by itself against the whole room. Measure reports what the stack needs to
 * whatever lays it out, while Arrange starts from the size the stack has been given.
 */
#include "engine/ui/layout/stack_layout.h"

#include <algorithm>

namespace tavo::ui {
namespace {

std::vector<Extent> MeasureEach(const std::vector<Rectangle*>& members, Axis axis) {
    std::vector<Extent> extents;
    extents.reserve(members.size());
    for (Rectangle* member : members) extents.push_back(MeasureInGroup(*member, axis));
    return extents;
}

Extent SumOf(const std::vector<Extent>& extents) {
    Extent sum;
    for (const Extent& extent : extents) {
        sum.Min += extent.Min;
        sum.Preferred += extent.Preferred;
        sum.Flexible += extent.Flexible;
    }
    return sum;
}

Extent LargestOf(const std::vector<Extent>& extents) {
    Extent largest;
    for (const Extent& extent : extents) {
        largest.Min = std::max(largest.Min, extent.Min);
        largest.Preferred = std::max(largest.Preferred, extent.Preferred);
    }
    return largest;
}

/// What one member gets of `room`, when all of them together ask for `sum`.
float ShareOf(float room, const Extent& extent, const Extent& sum) {
    // Each shrinks by the same fraction of its own slack. Minimums of 20 and 40 with preferred
    // sizes of 100 each, in a room of 130, lie halfway between 60 and 200, which gives 60 and 70.
    if (room < sum.Preferred) return Lerp(extent.Min, extent.Preferred, InverseLerp(sum.Min, sum.Preferred, room));
    // With 100 left over, weights of 1 and 3 add 25 and 75. Without weights the rest stays empty
    // and alignment decides where it goes.
    return extent.Preferred + (sum.Flexible > 0 ? (room - sum.Preferred) * extent.Flexible / sum.Flexible : 0);
}

/// Those that only share ask for nothing, except that one whose share would be below its minimum gets that.
void DisregardSharersContent(float room, std::vector<Extent>& extents) {
    const std::vector<Extent> measured = extents;
    for (Extent& extent : extents) {
        if (extent.OnlyShares && !extent.IsOwn) extent.Min = extent.Preferred = 0;
    }
    for (size_t i = 0; i < extents.size(); ++i) {
        const float least = measured[i].Min;
        const bool starved = extents[i].OnlyShares && ShareOf(room, extents[i], SumOf(extents)) < least;
        // A starved member becomes a fixed size without weight, and those after it are weighed
        // against what remains. In a room of 100, two sharers of weight 1 with minimums of 70 and
        // 10 would get 50 each; the first takes 70 and the second is left with 30.
        if (starved) extents[i] = {.Min = least, .Preferred = least};
    }
}

}  // namespace

StackLayout& StackLayout::SetSpacing(float spacing) {
    Change(spacing_, spacing);
    return *this;
}

StackLayout& StackLayout::SetAlong(Axis along) {
    Change(along_, along);
    return *this;
}

StackLayout& StackLayout::SetStretchAcross(bool stretch) {
    Change(stretchAcross_, stretch);
    return *this;
}

StackLayout& StackLayout::SetEqualSizes(bool equal) {
    Change(equalSizes_, equal);
    return *this;
}

Extent StackLayout::Measure(Axis axis) {
    std::vector<Extent> extents = MeasureEach(Members(), axis);
    // Counts each member as the largest, so three members with a largest of 50 need 150 along the
    // line before gaps and padding.
    if (equalSizes_) std::ranges::fill(extents, LargestOf(extents));
    const Extent content = axis == along_ ? SumOf(extents) : LargestOf(extents);
    const float frame = Padding().Total()[IndexOf(axis)] + (axis == along_ ? Gaps(extents.size()) : 0);
    // Padding and gaps do not shrink, so they go into both sizes. The members' weights are not
    // passed on.
    return {.Min = content.Min + frame, .Preferred = content.Preferred + frame};
}

void StackLayout::Arrange(Axis axis) {
    if (axis == along_) {
        ArrangeAlong();
    } else {
        ArrangeAcross(axis);
    }
}

float StackLayout::Gaps(size_t count) const {
    // The check also keeps count - 1 from wrapping around when there are no members.
    return count > 1 ? spacing_ * static_cast<float>(count - 1) : 0;
}

void StackLayout::ArrangeAlong() {
    const std::vector<Rectangle*> members = Members();
    // With equal sizes nothing is measured: weight alone splits a room of 90 among three into 30
    // each, whatever their minimums.
    std::vector<Extent> extents =
        equalSizes_ ? std::vector(members.size(), Extent{.Flexible = 1}) : MeasureEach(members, along_);
    const float room = std::max(0.0f, Room(along_) - Gaps(members.size()));
    DisregardSharersContent(room, extents);
    const Extent sum = SumOf(extents);

    // The room had the gaps taken out, so they are added back before the whole line is aligned.
    float length = Gaps(members.size());
    for (const Extent& extent : extents) length += ShareOf(room, extent, sum);
    float start = AlignedStart(along_, length);
    for (size_t i = 0; i < members.size(); ++i) {
        const float size = ShareOf(room, extents[i], sum);
        members[i]->Arrange(along_, start, size);
        start += size + spacing_;
    }
}

void StackLayout::ArrangeAcross(Axis axis) {
    const float room = Room(axis);
    for (Rectangle* member : Members()) {
        const Extent extent = MeasureInGroup(*member, axis);
        const bool fills = extent.Flexible > 0 || (stretchAcross_ && !extent.IsOwn);
        // The preferred size is cut to the room but not below the minimum: a minimum of 40 and a
        // preferred 120 give 100 in a room of 100, and 40 in a room of 30, where the member sticks
        // out.
        const float size = fills ? room : std::max(extent.Min, std::min(extent.Preferred, room));
        member->Arrange(axis, AlignedStart(axis, size), size);
    }
}

}  // namespace tavo::ui
