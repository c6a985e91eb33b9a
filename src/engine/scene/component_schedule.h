#pragma once

#include "engine/scene/component.h"
#include "engine/scene/component_list.h"

namespace tavo {

/// Makes the per-frame calls, to the running components that override them.
class ComponentSchedule {
public:
    void Add(Component& component);
    void Remove(Component& component);

    void RunFirstActive();
    void RunFrame();
    void RunAfterFrame();

private:
    ComponentList<Component> firstActive_;
    ComponentList<Component> frame_;
    ComponentList<Component> afterFrame_;
};

}  // namespace tavo
