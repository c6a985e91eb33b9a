#pragma once

#include <string>

#include "engine/core/log.h"
#include "engine/core/type_name.h"
#include "engine/scene/scenes.h"

namespace tavo {

/// Base of a manager component of which the game has one; `T` is the manager's own class. Main thread only. A manager
/// that overrides OnCreate or OnDestroy without calling this base goes without the duplicate check or the shutdown.
template <class T>
class InstancedManager : public Component, private NotCopied {
public:
    /// The manager found in the scenes, or else a new one; it survives scene loads. None once it was destroyed or the
    /// game is quitting.
    static T* Instance() {
        Statics& statics = EngineState<Statics>();
        if (statics.m_ShuttingDown) {
            Log::Warning("[Singleton] Instance '{}' already destroyed. Returning null.", TypeName<T>());
            return nullptr;
        }
        if (!statics.m_Instance) Adopt(statics);
        return statics.m_Instance.Get();
    }

    /// The manager if there already is one: for clean-up, which should neither make one nor warn.
    static T* Existing() { return EngineState<Statics>().m_Instance.Get(); }

    void OnCreate() override {
        if (Instance() != this) Destroy();
    }
    void OnDestroy() override {
        // A duplicate that removes itself must not take the real manager out of service.
        if (Existing() == this) EngineState<Statics>().m_ShuttingDown = true;
    }
    void OnQuit() final { EngineState<Statics>().m_ShuttingDown = true; }

private:
    struct Statics {
        bool m_ShuttingDown = false;
        Ref<T> m_Instance;
    };

    static void Adopt(Statics& statics) {
        Scene& persistent = EngineState<Scenes>().Persistent();
        statics.m_Instance = FindComponent<T>();
        if (!statics.m_Instance) {
            persistent.AddObject(std::string(TypeName<T>()) + " (Singleton)",
                                 [&](SceneObject& object) { statics.m_Instance = object.Add<T>(); });
        }
        // A manager inside a larger tree, such as a canvas, lives as long as that tree's scene.
        SceneObject& object = statics.m_Instance->Object();
        if (!object.Parent()) object.MoveToScene(persistent);
    }
};

}  // namespace tavo
