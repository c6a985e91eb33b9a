#pragma once

#include "engine/scene/component.h"

namespace tavo {

class DebugUi;

/// A development aid: the arena's lobby with a default hero and no server. Leaving it leads back to the start screen.
class OfflineLobby : public Component {
public:
    Ref<DebugUi> Debug;  ///< Its ExtraScene is the lobby.
    Ref<SceneObject> StartScreen;

    void Open();

private:
    StepRoutine Visit();
};

}  // namespace tavo
