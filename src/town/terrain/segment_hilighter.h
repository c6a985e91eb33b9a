#pragma once

#include <cstdint>

#include "engine/scene/scene_object.h"
#include "engine/ui/text/text.h"

namespace tavo {

/// The marker over a land segment that is for sale. Whether it can be bought is for the server to say.
class SegmentHilighter : public Component {
public:
    Ref<SceneObject> Panel;  ///< The price and the buy button, over the marker or as near as the view allows.
    float YOffset = 0;
    Ref<ui::Text> PriceValue;
    Color AffordableColor;
    Color TooDearColor;
    Vector2Int SavedPosition{0};

    void Init(int64_t price, Vector2Int segmentPosition);
    void OnBuy() const;

    void OnAfterFrame() override;
};

}  // namespace tavo
