#pragma once

#include <string_view>
#include <vector>

namespace tavo {

class Scene;

/// A scene for trying something out by itself: `tavo --dev --scene NAME`.
struct DevScene {
    std::string_view Name;
    void (*Build)(Scene&);
};

std::vector<DevScene> DevScenes();

}  // namespace tavo
