/*
 * A routine waits two seconds before each house, so the third appears after six; null entries take
 * their time too.
 */
#include "town/decoration/decoration.h"

namespace tavo {

StepRoutine BuildingsSpawn::Reveal() const {
    constexpr float kSecondsBetweenHouses = 2;
    for (size_t i = 0; i < Houses.size(); ++i) {
        co_await WaitSeconds(kSecondsBetweenHouses);
        if (Houses[i]) Houses[i]->SetActive(true);
    }
}

}  // namespace tavo
