#pragma once

#include <vector>

#include "engine/core/event.h"
#include "engine/render/components/renderer_grid.h"
#include "engine/scene/component_list.h"

namespace tavo {

class Atmosphere;
class Camera;
class Light;

/// A camera's view while it is being planned.
struct PlannedView {
    size_t Index = 0;  ///< Among this frame's views; geometry built for one must not be shared with another.
    Viewpoint Eye;
    LayerMask Layers = 0;
    std::vector<const Drawable*>& Extras;  ///< Append here. They are culled and batched, and must outlive the frame.
};

/// All that is running and has a part in the picture. Reached through EngineState.
struct RenderStage {
    ComponentList<Camera> Cameras;
    ComponentList<Light> Lights;
    ComponentList<Atmosphere> Atmospheres;
    RendererGrid Renderers;

    /// For what is drawn without a MeshRenderer: crowds, billboards, effects.
    Event<const PlannedView&> OnView;
    /// The planned frame is about to be drawn, so there is a graphics context to take pictures with.
    Event<> BeforeDrawing;
};

}  // namespace tavo
