/*
 * Keeps enabled atmospheres in RenderStage's list, adding each when it is enabled and removing it
 * when disabled.
 */
#include "engine/render/components/atmosphere.h"

#include "engine/render/components/render_stage.h"
#include "engine/scene/engine.h"

namespace tavo {

void Atmosphere::OnEnable() {
    EngineState<RenderStage>().Atmospheres.Add(*this);
}

void Atmosphere::OnDisable() {
    EngineState<RenderStage>().Atmospheres.Remove(*this);
}

}  // namespace tavo
