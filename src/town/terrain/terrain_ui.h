#pragma once

#include "engine/input/finger.h"
#include "engine/scene/object_template.h"
#include "town/terrain/segment_hilighter.h"

namespace tavo {

/// Offers the land segment under a tap on open water for sale.
class TerrainUI : public Component {
public:
    ObjectTemplate SegmentHighlighter;
    Ref<SceneObject> Water;
    Ref<SegmentHilighter> spawnedHighlighter;

    /// Every tap takes the marker away, at the end of the frame, so that one on its own button still buys.
    void OnTap(const Finger& finger);
    void CheckTap(Vector3 point);

    void OnCreate() override;
};

}  // namespace tavo
