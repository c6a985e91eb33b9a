#pragma once

#include <string_view>

#include "base/scene_helpers.h"

namespace tavo {

/// The `T` at `path` below `root`, which may stand within rows and columns that the path leaves out.
template <class T>
T* FindWidget(const SceneObject& root, std::string_view path) {
    const SceneObject* object = KeshServer::Utilities::GetChildByName(root, path);
    return object ? object->Get<T>() : nullptr;
}

}  // namespace tavo
