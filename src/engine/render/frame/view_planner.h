#pragma once

#include <vector>

#include "engine/render/drawable.h"
#include "engine/render/frame/batcher.h"
#include "engine/render/frame/frame_plan.h"
#include "engine/render/lighting.h"
#include "engine/render/viewpoint.h"

namespace tavo {

/// Where a view finds what it may have to draw.
class DrawableSource {
public:
    virtual ~DrawableSource() = default;

    /// Appends the drawables on `layers` whose bounds touch `frustum`.
    virtual void Collect(const Frustum& frustum, LayerMask layers, std::vector<const Drawable*>& found) = 0;
};

/// Works out the draw calls and uniforms of a view. Once its buffers have grown it allocates nothing.
class ViewPlanner {
public:
    /// Fills in `plan`, whose `Layers` must be set. `time` is what animated shaders see, in seconds.
    void Plan(const Viewpoint& camera, const Lighting& lighting, DrawableSource& source, float time, ViewPlan& plan);

private:
    /// Returns the bounds of the opaque things that are seen.
    Bounds AddSeen(const Viewpoint& camera);
    void AddCasters(const Viewpoint& camera);
    void ChoosePointLights(const Viewpoint& camera, const Lighting& lighting, ViewPlan& plan);

    std::vector<const Drawable*> found_;
    std::vector<const PointLight*> points_;
    Batcher shadows_{Batcher::Pass::Shadow};
    Batcher opaque_{Batcher::Pass::Opaque};
    Batcher transparent_{Batcher::Pass::Transparent};
};

}  // namespace tavo
