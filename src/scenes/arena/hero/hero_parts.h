#pragma once

#include <string>

#include "engine/models/model.h"

namespace tavo {

/// A model of assets/models/heroes/; those of the body come in a man's and a woman's build.
inline Model HeroPart(const std::string& name, bool male = true) {
    return LoadModel("heroes/" + name, male ? ModelParameters{} : ModelParameters{{"female", 1.0f}});
}

}  // namespace tavo
