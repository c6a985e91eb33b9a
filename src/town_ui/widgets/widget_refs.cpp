/*
 * Small helpers that remove widgets, fill bars and colour texts.
 */
#include "town_ui/widgets/widget_refs.h"

#include <fmt/format.h>

#include "base/scene_helpers.h"
#include "engine/time/tween.h"

namespace tavo {

void Discard(SceneObject& widget) {
    widget.SetActive(false);
    // Once detached, the widget no longer counts among its parent's children, whenever the
    // destruction takes effect.
    widget.SetParent(nullptr);
    widget.Destroy();
}

void DiscardChildren(SceneObject& parent) {
    for (SceneObject* child : parent.Children()) child->SetActive(false);
    KeshServer::EngineExtensions::DestroyChilldren(parent);
}

void FillTo(const Ref<ui::Image>& bar, float amount, bool instant) {
    constexpr float kSeconds = 0.2f;
    if (!bar) return;
    // A tween still running would go on writing over the new amount, so it ends first, even for an
    // instant fill.
    Tween::KillAllOf(bar.Get());
    const auto setFill = [](ui::Image& image, float fill) { image.FillAmount = fill; };
    if (instant) {
        // A bar already at `amount` starts no tween.
        setFill(*bar, amount);
    } else if (bar->FillAmount != amount) {
        Tween::To(bar, &ui::Image::FillAmount, setFill, amount, kSeconds);
    }
}

std::string RedIf(bool lacking, std::string_view text) {
    return lacking ? fmt::format("<color=red>{}</color>", text) : std::string(text);
}

}  // namespace tavo
