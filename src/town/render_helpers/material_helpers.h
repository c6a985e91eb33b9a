#pragma once

#include <vector>

#include "engine/render/components/mesh_renderer.h"

// Components that change the materials of the MeshRenderer on their object.
namespace tavo {

class MaterialRenderQ : public Component {
public:
    static constexpr int kUntouched = -1;

    std::vector<int> RenderQ;    ///< For each material.
    bool ApplyOnShared = false;  ///< Every user of the material changes.
    std::vector<MaterialPtr> InstantiatedMats;

    void OnCreate() override;
    void OnDestroy() override { InstantiatedMats.clear(); }
};

/// Swings "_Cutoff" of the first material between −1 and 1.
class DissolveOverTime : public Component {
public:
    float speed = 0.5f;
    float t = 0;

    void OnFirstActive() override;
    void OnFrame() override;

private:
    Ref<MeshRenderer> renderer_;
};

/// Swings "_SnowAmount" of the first material between 0 and 1, beginning bare.
class SnowOverTime : public Component {
public:
    float speed = 0.6f;
    float totalTime = 0;

    void OnFirstActive() override;
    void OnFrame() override;

private:
    Ref<MeshRenderer> renderer_;
};

}  // namespace tavo
