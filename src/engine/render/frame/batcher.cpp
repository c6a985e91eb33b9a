/*
 * Add() cuts a drawable into runs of neighbouring sub-meshes that one draw call can cover, and
 * Flush() sorts the runs and joins equal neighbours into instanced calls. The runs and the calls
 * point into the drawables, their materials and poses, which must stay unchanged until the calls
 * are drawn.
 */
#include "engine/render/frame/batcher.h"

#include <algorithm>
#include <tuple>

namespace tavo {

void Batcher::Add(const Drawable& drawable, const Mesh& mesh, float distance) {
    const int parts = std::min(mesh.SubMeshCount(), static_cast<int>(drawable.Materials.size()));
    Run* open = nullptr;
    for (int part = 0; part < parts; ++part) {
        const Material* material = drawable.Materials[part].get();
        // The shadow pass takes the same materials as the opaque one. A part left out ends the
        // open run, since a run is drawn as one unbroken range of indices and would otherwise
        // include it.
        if (!material || (material->EffectiveQueue() > kLastOpaqueQueue) != (pass_ == Pass::Transparent)) {
            open = nullptr;
            continue;
        }
        const uint64_t key = material->Summarise().BatchKey;
        // A run holds at most kPaintSlots parts: six alike become parts 0 to 3 and parts 4 to 5.
        if (open && open->BatchKey == key && part - open->FirstPart < kPaintSlots) {
            ++open->EndPart;
        } else {
            open =
                &runs_.emplace_back(Run{&drawable, &mesh, key, material->EffectiveQueue(), part, part + 1, distance});
        }
    }
}

void Batcher::Flush(std::vector<DrawCall>& calls, std::vector<InstanceData>& instances) {
    Sort();
    calls.clear();
    for (const Run& run : runs_) {
        const SubMesh first = run.Geometry->GetSubMesh(run.FirstPart);
        const SubMesh last = run.Geometry->GetSubMesh(run.EndPart - 1);
        // Spans from the first part's start to the last one's end: parts at 0 and 300, the latter
        // with 60 indices, give 360 from 0.
        const SubMesh range{first.FirstIndex, last.FirstIndex + last.IndexCount - first.FirstIndex};
        if (range.IndexCount == 0) continue;

        const DrawCall* open = calls.empty() ? nullptr : &calls.back();
        // A call has one pose for all its instances, so a bent mesh gets a call to itself.
        const bool joins = open && open->Geometry == run.Geometry && open->Range == range && open->Pose.empty() &&
                           run.Owner->Pose.empty() && open->Look->Summarise().BatchKey == run.BatchKey;
        if (!joins) {
            // `instances` is not cleared, so several passes can share it, each call starting where
            // the list now ends.
            calls.push_back({run.Geometry, run.Owner->Materials[run.FirstPart].get(), range,
                             static_cast<uint32_t>(instances.size()), 0, run.Owner->Pose});
        }
        ++calls.back().InstanceCount;
        instances.push_back(InstanceOf(run));
    }
    runs_.clear();
}

InstanceData Batcher::InstanceOf(const Run& run) {
    // glm stores columns, so the transpose is what makes rows[0] to rows[2] the matrix's rows.
    const Matrix4 rows = glm::transpose(run.Owner->ToWorld);
    InstanceData instance{.Rows = {rows[0], rows[1], rows[2]}, .Custom = run.Owner->Custom};
    for (int part = run.FirstPart; part < run.EndPart; ++part) {
        const Material::Paint& paint = run.Owner->Materials[part]->Summarise().Colors;
        // At most four parts in a row never clash: parts 3 to 5 use slots 3, 0 and 1.
        instance.Tint[part % kPaintSlots] = Pixel::From(paint.Tint * run.Owner->Tint);
        instance.Base[part % kPaintSlots] = paint.Base;
        instance.Detail[part % kPaintSlots] = paint.Detail;
    }
    return instance;
}

void Batcher::Sort() {
    const auto byState = [](const Run& run) {
        // State comes before distance, so that runs which can join lie side by side.
        return std::tuple(run.Queue, run.BatchKey, run.Geometry, run.FirstPart, run.EndPart, run.Distance);
    };
    const auto farToNear = [](const Run& run) {
        // Owner and part break ties, which keeps one drawable's parts together and in order.
        return std::tuple(run.Queue, -run.Distance, run.Owner, run.FirstPart);
    };
    if (pass_ == Pass::Transparent) {
        std::ranges::sort(runs_, {}, farToNear);
    } else {
        std::ranges::sort(runs_, {}, byState);
    }
}

}  // namespace tavo
