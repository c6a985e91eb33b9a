/*
 * Keeps a text in step with the clock through an endlessly looping tween that is bound to the
 * text.
 */
#include "town_ui/widgets/countdown.h"

#include "base/time_formats.h"

namespace tavo {

Tween KeepWriting(ui::Text& text, float seconds, std::function<std::string()> write) {
    const auto rewrite = WeakBind(text, [write = std::move(write)](ui::Text& target) { target.SetText(write()); });
    // The sequence begins with its interval, so without this call the old text would stand for the
    // first `seconds`.
    rewrite();
    return Tween::Sequence()
        .AppendInterval(seconds)
        .AppendCallback(rewrite)
        .SetLoops(Tween::kForever)
        .UseRealTime()
        .BindTo(text);
}

Tween ShowCountdown(ui::Text& text, int64_t timestamp) {
    constexpr float kRewriteSeconds = 0.1f;
    return KeepWriting(text, kRewriteSeconds,
                       [timestamp] { return KeshServer::EngineExtensions::ToTimeLeft(timestamp, true); });
}

}  // namespace tavo
