/*
 * Looks up the link under the tapped position and opens its id as the address; an index of -1
 * means that the tap met no link.
 */
#include "core/promotion/text_link_clicker.h"

#include "engine/core/log.h"
#include "engine/platform/links.h"
#include "engine/scene/scene_object.h"

namespace tavo {

void TextLinkClicker::OnCreate() {
    TargetText = Object().Get<ui::Text>();
    TargetText->TakesTouches = true;
}

void TextLinkClicker::OnTap(const ui::PointerEvent& event) {
    const int linkIndex = TargetText->LinkAt(event.Position);
    Log::Info("linkIndex: {}", linkIndex);
    if (linkIndex != -1) OpenLink(TargetText->LinkId(linkIndex));
}

}  // namespace tavo
