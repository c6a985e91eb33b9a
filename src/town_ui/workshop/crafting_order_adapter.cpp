/*
 * Draws the crafting queue as rows, the first of which pulses and counts down. UpdateViewsHolder
 * fills a row and decides whether it carries the pulse, and OnAfterFrame rewrites the countdown of
 * that one row. The tween, pulsing_ and the row's Animating flag change together in StartPulse and
 * StopPulse, so that no more than one row pulses.
 */
#include "town_ui/workshop/crafting_order_adapter.h"

#include "base/time_formats.h"
#include "town_ui/ui_manager.h"

namespace tavo {
namespace {

constexpr float kFaintestPulse = 0.5f;
constexpr float kPulseSeconds = 1;

}  // namespace

void CraftingOrderViewsHolder::CollectViews() {
    const SceneObject& row = Object();
    Amount = row.Find<ui::Text>("Count/ItemCount");
    TimeLeft = row.Find<ui::Text>("TimeLeft");
    ItemImage = row.Find<ui::Image>("Icon/Icon/ItemImage");
    PulsingImage = row.Find<ui::Image>("Icon/Active");
    BGButton = row.Find<ui::Button>("BackgroundImage");
}

void CraftingOrderAdapter::UpdateCraftingQueue(std::shared_ptr<KeshServer::CraftingQueue> queue) {
    UserCraftingQueue = std::move(queue);
    Refresh();
}

void CraftingOrderAdapter::OnAfterFrame() {
    ListAdapter::OnAfterFrame();
    // A row can be refilled for another order, so the countdown is written only while the pulsing
    // row still stands for order 0.
    if (Data.empty() || !pulsing_ || pulsing_->ItemIndex != 0) return;
    pulsing_->TimeLeft->SetText(KeshServer::Utilities::ToTimeLeft(Data.front()->CompletionTS));
}

void CraftingOrderAdapter::UpdateViewsHolder(CraftingOrderViewsHolder& row) {
    const KeshServer::CraftingOrder& order = *Data[row.ItemIndex];
    UiManager& manager = *UiManager::Instance();
    row.Amount->SetText(fmt::format("x{}", order.AmountToCraft));
    row.ItemImage->SetSprite(manager.CraftablesSO.GetCraftableById(order.CraftableId));
    if (row.ItemIndex != 0) {
        if (row.Animating) StopPulse();
        row.PulsingImage->SetColor(kWhite.WithAlpha(0));
        row.TimeLeft->SetText(KeshServer::EngineExtensions::ToTime(order.TimeRequired));
    } else if (!row.Animating) {
        StartPulse(row);
    }
    // A listener left from the row's former order would select that one as well.
    FreshClick(*row.BGButton).Add(manager, &UiManager::OnOrderSelect, order.OrderId);
}

void CraftingOrderAdapter::StartPulse(CraftingOrderViewsHolder& row) {
    StopPulse();
    pulsing_ = row;
    row.Animating = true;
    row.PulsingImage->SetColor(kWhite.WithAlpha(kFaintestPulse));
    // Yoyo takes the alpha from 0.5 to 1 in one second and back in the next, so a full pulse lasts
    // two seconds.
    Pulse = Tween::Value(kFaintestPulse, 1.0f, kPulseSeconds, WeakBind(row.PulsingImage, &ui::Image::SetAlpha))
                .SetLoops(Tween::kForever, LoopType::Yoyo)
                .BindTo(row);
}

void CraftingOrderAdapter::StopPulse() {
    Pulse.Kill();
    if (pulsing_) pulsing_->Animating = false;
    pulsing_ = nullptr;
}

}  // namespace tavo
