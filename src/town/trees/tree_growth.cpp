/*
 * Stands the crown at a spot in its cell and grows it to its size, both drawn from a seed made of
 * the cell's corner.
 */
#include "town/trees/tree_growth.h"

#include "engine/core/numbers.h"
#include "engine/core/random.h"
#include "engine/time/tween.h"

namespace tavo {

void TreeGrowth::OnFirstActive() {
    const Vector3 corner = Object().Position();
    // Cells (1, 2) and (2, 1) get different seeds.
    Random random(uint64_t{SaturateTo<uint32_t>(corner.x)} << 32u | SaturateTo<uint32_t>(corner.z));
    Crown->SetPosition(corner + Vector3{0.5f + random.Range(-Stray, Stray), 0, 0.5f + random.Range(-Stray, Stray)});
    Tween::Scale(*Crown, Vector3(random.Range(MinScale, MaxScale)), Seconds).SetEase(Ease::OutBack);
}

}  // namespace tavo
