#pragma once

#include <vector>

#include "engine/cinema/timeline_director.h"

namespace tavo {

/// Replays the timeline of its object at intervals.
class TimelinePlayer : public Component {
public:
    static constexpr float kNoStill = -1;

    float DelayBetweenPlays = 0;                ///< Seconds, from start to start and before the first.
    float TimeOnAwake = kNoStill;               ///< Any other value shows a still of the opening until the first play.
    std::vector<Ref<SceneObject>> GOToDisable;  ///< Hidden until the first play.
    Ref<TimelineDirector> Director;

    void OnCreate() override;
    void OnFirstActive() override;

private:
    void SetListedActive(bool active);
    StepRoutine Replay();
    StepRoutine ShowStill();
};

}  // namespace tavo
