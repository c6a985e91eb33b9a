/*
 * Counts a text element from one amount to another by tweening a double and rounding each step to
 * a whole number before it is formatted.
 */
#include "base/money_counter.h"

#include <cmath>

#include "base/number_formats.h"
#include "engine/core/numbers.h"

namespace tavo::KeshServer::Utilities {

Tween DoMoneyFormat(ui::Text& element, int32_t target, float duration, int32_t fromValue) {
    const auto show = [](ui::Text& text, double amount) { text.SetText(ToMoneyFormat(ToInt64(std::round(amount)))); };
    return Tween::Value<double>(fromValue, target, duration, WeakBind(element, show));
}

}  // namespace tavo::KeshServer::Utilities
