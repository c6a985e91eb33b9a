#pragma once

#include "engine/core/geometry.h"
#include "engine/render/render_quality.h"
#include "engine/render/viewpoint.h"

namespace tavo {

/// The sun's square, orthographic view of the part of `receivers` that `camera` sees, out to at least `minDistance`, or
/// of a sphere around it with `quality.StableFit`. Its size moves in steps and its place in whole shadow texels, so
/// that edges do not crawl as the camera moves.
Viewpoint FitSunView(const Viewpoint& camera, const Bounds& receivers, Vector3 sunDirection, float minDistance,
                     const ShadowQuality& quality = {});

}  // namespace tavo
