/*
 * Sets the engine blending that belongs to a shader blend mode. Fade becomes Alpha and Transparent
 * becomes Premultiplied; a value outside the enum leaves the material as it was.
 */
#include "base/render_modes.h"

namespace tavo::KeshServer::StandardShaderUtils {

void ChangeRenderMode(Material& standardShaderMaterial, BlendMode mode) {
    switch (mode) {
        case BlendMode::Opaque: standardShaderMaterial.SetBlending(Blending::Opaque); break;
        case BlendMode::Cutout: standardShaderMaterial.SetBlending(Blending::Cutout); break;
        case BlendMode::Fade: standardShaderMaterial.SetBlending(Blending::Alpha); break;
        case BlendMode::Transparent: standardShaderMaterial.SetBlending(Blending::Premultiplied); break;
    }
}

}  // namespace tavo::KeshServer::StandardShaderUtils
