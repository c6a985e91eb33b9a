/*
 * Makes a terrain something rays can hit. Size and heights are read from the shared data at each
 * call, so changes to them count from the next call on.
 */
#pragma once

#include <memory>

#include "engine/physics/collider.h"
#include "engine/terrain/terrain_data.h"

namespace tavo {

/// The surface of a terrain, from above.
class TerrainCollider : public Collider {
public:
    explicit TerrainCollider(std::shared_ptr<const TerrainData> data) : data_(std::move(data)) {}

    Bounds LocalBounds() const override { return {Vector3(0), data_->Size()}; }

protected:
    std::optional<SurfaceHit> IntersectLocal(const Ray& ray) const override;

private:
    std::shared_ptr<const TerrainData> data_;
};

}  // namespace tavo
