/*
 * Collects rectangles whose layout is out of date and, in the frame's Layout phase, lays out the
 * outermost objects that they affect. Flush turns the pending rectangles into roots, and LayOut
 * walks each root once per axis. Resizes met during that walk are held back in resized_ and told
 * afterwards; what the listeners then change is queued for the next pass.
 */
#include "engine/ui/layout/layout_queue.h"

#include <algorithm>
#include <unordered_set>
#include <utility>

#include "engine/scene/engine.h"
#include "engine/ui/layout/content_fitter.h"
#include "engine/ui/layout/layout_group.h"

namespace tavo::ui {
namespace {

/// Listeners that keep resizing each other carry on in the next frame instead of hanging this one.
constexpr int kMostPassesPerFlush = 8;

void LayOutAlong(SceneObject& object, Axis axis) {
    if (const auto* fitter = GetEnabled<ContentFitter>(object); fitter && !LayoutGroup::Placing(object)) {
        if (const std::optional<float> size = fitter->FittedSize(axis)) fitter->Area().Fit(axis, *size);
    }
    // The fitter above must run first, since the group divides the size it sets. The children
    // follow, once the group has given them theirs.
    if (auto* group = GetEnabled<LayoutGroup>(object)) group->Arrange(axis);
    for (SceneObject* child : object.Children()) {
        if (child->IsActiveSelf()) LayOutAlong(*child, axis);
    }
}

}  // namespace

LayoutQueue::LayoutQueue() {
    Engine::Current().On(FramePhase::Layout).Add(this, &LayoutQueue::Flush);
}

void LayoutQueue::Add(Rectangle& area) {
    // What is hidden asks again when it is shown.
    if (!area.Object().IsActive()) return;
    // Drops only repeats in a row; TakeRoots sorts out the rest.
    if (pending_.empty() || pending_.back() != &area) pending_.emplace_back(area);
}

void LayoutQueue::NoteResized(Rectangle& area) {
    if (arranging_) {
        resized_.emplace_back(area);
        return;
    }
    Add(area);
    area.Resized();
}

void LayoutQueue::Flush() {
    for (int pass = 0; pass < kMostPassesPerFlush && !pending_.empty(); ++pass) {
        for (SceneObject* root : TakeRoots()) LayOut(*root);
    }
}

void LayoutQueue::LayOut(SceneObject& object) {
    arranging_ = true;
    // One axis is done for the whole tree before the other, so sizes along the first are settled
    // when the second is measured.
    for (const Axis axis : kAxes) LayOutAlong(object, axis);
    arranging_ = false;

    std::unordered_set<const Rectangle*> told;
    for (const Ref<Rectangle>& area : std::exchange(resized_, {})) {
        // An area resized along both axes is told once, and one destroyed meanwhile is skipped.
        if (area && told.insert(area.Get()).second) area->Resized();
    }
}

std::vector<SceneObject*> LayoutQueue::TakeRoots() {
    std::vector<SceneObject*> roots;
    std::unordered_set<const SceneObject*> known;
    for (const Ref<Rectangle>& area : pending_) {
        if (!area || !area->Object().IsActive()) continue;
        SceneObject& root = LayoutGroup::OutermostPlacing(area->Object());
        const bool hasLayout = GetEnabled<LayoutGroup>(root) || GetEnabled<ContentFitter>(root);
        if (hasLayout && known.insert(&root).second) roots.push_back(&root);
    }
    pending_.clear();

    // A root below another known one is reached by that one's walk, so keeping it would lay it out
    // twice.
    std::erase_if(roots, [&known](const SceneObject* root) {
        const SceneObject* above = root->Parent();
        while (above && !known.contains(above)) above = above->Parent();
        return above != nullptr;
    });
    return roots;
}

}  // namespace tavo::ui
