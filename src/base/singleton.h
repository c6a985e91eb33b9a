#pragma once

#include <string>

#include "engine/core/type_name.h"
#include "engine/scene/scenes.h"

namespace tavo {

/// The simpler manager base: no duplicate check, and Instance keeps working after a manager was destroyed. Main thread
/// only, like every EngineState, so Instance needs no lock.
template <class T>
class Singleton : public Component, private NotCopied {
public:
    /// The first active `T` of the scenes, which stays in its scene, or else a new one that survives scene loads.
    static T* Instance() {
        Ref<T>& instance = EngineState<Statics>()._instance;
        if (!instance) instance = FindComponent<T>();
        if (!instance) {
            EngineState<Scenes>().Persistent().AddObject("(singleton) " + std::string(TypeName<T>()),
                                                         [&](SceneObject& object) { instance = object.Add<T>(); });
        }
        return instance.Get();
    }

    static bool IsDestroy() { return EngineState<Statics>().applicationIsQuitting; }

    void OnDestroy() override { EngineState<Statics>().applicationIsQuitting = true; }

private:
    struct Statics {
        Ref<T> _instance;
        bool applicationIsQuitting = false;
    };
};

}  // namespace tavo
