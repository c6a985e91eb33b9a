#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/time/tween.h"

namespace tavo {

/// The state behind a Tween.
struct TweenTrack {
    struct Step {
        float Start;
        std::shared_ptr<TweenTrack> Track;
    };

    float Duration = 0;  ///< Of one loop.
    float Delay = 0;
    int Loops = 1;
    LoopType Looping = LoopType::Restart;
    Ease Easing = Ease::OutQuad;
    bool RealTime = false;
    std::optional<Ref<const Referable>> Owner;
    std::function<void(float)> Apply;
    std::function<void()> Completed;

    std::vector<Step> Steps;  ///< Of a sequence.
    float LastAppendStart = 0;
    bool InSequence = false;

    int64_t CreatedInFrame = 0;
    double Elapsed = 0;
    int64_t CurrentLoop = 0;
    bool Finished = false;
    bool Killed = false;

    bool IsOver() const { return Finished || Killed || (Owner && !*Owner); }
    /// With the delay and every loop; an endless one counts once.
    float TotalDuration() const;
    /// Plays forward to `time` since the track's start.
    void PlayTo(double time);

private:
    void PlayLoopTo(float time);
    void Rewind();
};

/// Advances the tweens, in the order they were made.
class TweenRunner {
public:
    std::shared_ptr<TweenTrack> Add();
    void Advance();
    void KillAllOf(const Referable* owner);
    void Clear() { tracks_.clear(); }

private:
    std::vector<std::shared_ptr<TweenTrack>> tracks_;
};

}  // namespace tavo
