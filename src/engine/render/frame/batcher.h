#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/drawable.h"
#include "engine/render/frame/frame_plan.h"

namespace tavo {

/// Turns the drawables of one pass into as few instanced draw calls as their order allows. It keeps its memory.
class Batcher {
public:
    enum class Pass { Shadow, Opaque, Transparent };

    explicit Batcher(Pass pass) : pass_(pass) {}

    /// Takes those sub-meshes of `mesh` that belong in this pass. `distance` is from the camera.
    void Add(const Drawable& drawable, const Mesh& mesh, float distance);
    /// Replaces `calls` with what was added, appends their instances, and starts afresh.
    void Flush(std::vector<DrawCall>& calls, std::vector<InstanceData>& instances);

private:
    /// Neighbouring sub-meshes whose materials differ at most in their paint.
    struct Run {
        const Drawable* Owner;
        const Mesh* Geometry;
        uint64_t BatchKey;
        int Queue;
        int FirstPart;
        int EndPart;
        float Distance;
    };

    static InstanceData InstanceOf(const Run& run);
    void Sort();

    Pass pass_;
    std::vector<Run> runs_;
};

}  // namespace tavo
