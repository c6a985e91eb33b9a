#include "town_ui/widgets/countdown.h"

#include "base/time_formats.h"

namespace tavo {

Tween ShowCountdown(ui::Text& text, int64_t timestamp) {
    constexpr float kRewriteSeconds = 0.1f;
    const auto write = WeakBind(text, [timestamp](ui::Text& target) {
        target.SetText(KeshServer::EngineExtensions::ToTimeLeft(timestamp, true));
    });
    write();
    return Tween::Sequence()
        .AppendInterval(kRewriteSeconds)
        .AppendCallback(write)
        .SetLoops(Tween::kForever)
        .UseRealTime()
        .BindTo(text);
}

}  // namespace tavo
