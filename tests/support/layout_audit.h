#pragma once

#include <string>
#include <vector>

#include "engine/scene/scene_object.h"

namespace tavo::test {

/// What is wrong with the interface that is showing, a line for each fault with the widget's path: text that overflows,
/// is cut off, overlaps other text, shows raw tags or is under 12 sp; texts and controls off the screen; touch targets
/// under 48 dp, as their graphics' touch areas add up and as far as touches out from their middle still land on them;
/// a tap at a control's middle that a neighbour's widened touch area takes; a control that something else is drawn
/// over and that neither hides whole nor leaves a full target. Let opening animations end first.
/// `within` limits it to one tree.
///
///     EXPECT_THAT(AuditLayout(), testing::IsEmpty());
std::vector<std::string> AuditLayout(const SceneObject* within = nullptr);

/// The box around what shows of the first shown object at `path`; empty when none shows.
Rect ShownRectAt(std::string_view path);

/// How far apart two boxes on the screen lie, in dp: across or along, whichever is more; under 0 where they overlap.
float GapBetween(const Rect& a, const Rect& b);

}  // namespace tavo::test
