/*
 * Fights one battle of three against three per figure until the rig has an outcome, and takes
 * either its speed or its heaviest frame.
 */
#include <algorithm>

#include "benchmarks/figure.h"
#include "engine/render/rendering.h"
#include "tests/support/battle_rig.h"

namespace tavo::bench {
namespace {

/// Six heroes of six classes who know all their skills.
void StartVeterans(test::BattleRig& rig) {
    using enum KeshServer::CharacterClasses;
    constexpr int kLevel = 12;
    rig.Start(rig.ServerTeam({Guardian, Mage, Ranger}, kLevel), rig.ServerTeam({Assassin, Priest, Druid}, kLevel));
}

const Figure kBattleSpeed("battle_speed", AtLeast(100), [] {
    test::BattleRig rig;
    StartVeterans(rig);
    const double seconds = CpuSeconds([&] { rig.WaitUntil([&] { return !rig.outcomes.empty(); }, 300); });
    // Battle time per second of processor time: a clock at 60 after 0.5 s of work gives 120, which
    // meets the limit of 100.
    return Clock::Now() / seconds;
});

const Figure kBattleDrawCalls("battle_draw_calls", AtMost(150), Kind::Counted, [] {
    test::BattleRig rig;
    StartVeterans(rig);
    double most = 0;
    const auto measure = [&] {
        // The condition doubles as the probe: whenever WaitUntil checks it, a frame is planned and
        // the peak kept.
        most = std::max<double>(most, Rendering::PlanFrame().DrawCalls);
        return !rig.outcomes.empty();
    };
    rig.WaitUntil(measure, 300);
    return most;
});

}  // namespace
}  // namespace tavo::bench
