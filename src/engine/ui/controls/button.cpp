/*
 * Turns a tap on a usable button into its click event, announcing the use first.
 */
#include "engine/ui/controls/button.h"

namespace tavo::ui {

void Button::OnTap(const PointerEvent&) {
    if (!IsUsable()) return;
    AnnounceUse();
    OnClick();
}

}  // namespace tavo::ui
