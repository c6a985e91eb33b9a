#pragma once

#include "engine/time/tween.h"
#include "engine/ui/controls/list_adapter.h"
#include "protocol/records/crafting.h"
#include "town_ui/widgets/widget_refs.h"

namespace tavo {

class CraftingOrderViewsHolder : public ui::ViewsHolder {
public:
    Ref<ui::Text> Amount;
    Ref<ui::Text> TimeLeft;
    Ref<ui::Image> ItemImage;
    Ref<ui::Image> PulsingImage;
    Ref<ui::Button> BGButton;
    bool Animating = false;  ///< It runs the list's pulse.

    void CollectViews() override;
};

/// The crafting queue. The first order is the one being made: it pulses and counts down.
class CraftingOrderAdapter
    : public ui::ListAdapter<std::shared_ptr<KeshServer::CraftingOrder>, CraftingOrderViewsHolder> {
public:
    std::shared_ptr<KeshServer::CraftingQueue> UserCraftingQueue;
    Tween Pulse;

    /// Stores the queue and fills the visible rows again; SetItems is what changes the orders.
    void UpdateCraftingQueue(std::shared_ptr<KeshServer::CraftingQueue> queue);

    void OnAfterFrame() override;

protected:
    void UpdateViewsHolder(CraftingOrderViewsHolder& row) override;

private:
    void StartPulse(CraftingOrderViewsHolder& row);
    void StopPulse();

    Ref<CraftingOrderViewsHolder> pulsing_;
};

}  // namespace tavo
