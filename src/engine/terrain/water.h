#pragma once

#include "engine/terrain/coast_map.h"
#include "engine/terrain/terrain.h"

namespace tavo {

/// The colours of water, from the shore outwards.
struct WaterColors {
    Color Foam;
    Color Shore;
    Color Shallows;
    Color Sea;
    Color Deep;
};

/// Draws the sea and the lakes of a terrain, at its water level and with the shader "water".
class Water : public Component, private NotCopied {
public:
    /// `extent` is in world x and z.
    Water(Terrain& terrain, Rect extent, const WaterColors& colors);

    void OnCreate() override;

private:
    void FollowCoast();
    void AddSurfaceTo(const PlannedView& view);

    Ref<Terrain> terrain_;
    MaterialPtr material_ = std::make_shared<Material>("water");
    Drawable surface_;
    CoastMap coast_;
    bool coastIsStale_ = true;
};

}  // namespace tavo
