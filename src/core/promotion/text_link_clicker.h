#pragma once

#include "engine/scene/component.h"
#include "engine/ui/pointer/pointer_handlers.h"
#include "engine/ui/text/text.h"

namespace tavo {

/// Opens the web links of the text on its object when they are tapped.
class TextLinkClicker : public Component, public ui::TapHandler {
public:
    Ref<ui::Text> TargetText;

    void OnCreate() override;
    void OnTap(const ui::PointerEvent& event) override;
};

}  // namespace tavo
