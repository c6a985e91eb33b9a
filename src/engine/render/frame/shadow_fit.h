#pragma once

#include "engine/core/geometry.h"
#include "engine/render/viewpoint.h"

namespace tavo {

/// The sun's square, orthographic view of the part of `receivers` that `camera` sees, out to at least `minDistance`.
/// Its size moves in steps and its place in whole shadow texels, so that edges do not crawl as the camera moves.
Viewpoint FitSunView(const Viewpoint& camera, const Bounds& receivers, Vector3 sunDirection, float minDistance);

}  // namespace tavo
