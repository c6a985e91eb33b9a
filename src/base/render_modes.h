/*
 * Names four blend modes with fixed numbers and declares the call that applies one.
 */
#pragma once

#include "engine/render/material.h"

namespace tavo::KeshServer::StandardShaderUtils {

enum class BlendMode { Opaque = 0, Cutout = 1, Fade = 2, Transparent = 3 };

void ChangeRenderMode(Material& standardShaderMaterial, BlendMode mode);

}  // namespace tavo::KeshServer::StandardShaderUtils
