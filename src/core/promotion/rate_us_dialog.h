#pragma once

#include <array>

#include "engine/scene/component.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/text/text.h"

namespace tavo {

/// Asks for a rating of one to five stars. It sits on the panel that it closes.
class RateUsDialog : public Component {
public:
    Ref<ui::Text> MainText;
    Ref<ui::Text> ThankYouText;
    std::array<Ref<ui::Button>, 5> StarButtons;  ///< Those of the rating given are disabled.
    Ref<ui::Button> RemindMeLater;

    /// `index` is the number of stars.
    void OnStarPress(int index);
    void OnRemindMeLater();

private:
    void Close(int stars);
};

}  // namespace tavo
