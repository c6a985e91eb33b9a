/*
 * Keeps one list of selected components for the engine; being selected means being in it. Access
 * goes through a helper that first drops references to destroyed members, and the events fire
 * after the list has changed.
 */
#include "engine/input/selectable.h"

#include <algorithm>

#include "engine/scene/engine.h"

namespace tavo {
namespace {

struct Selection {
    std::vector<Ref<Selectable>> Members;
};

std::vector<Ref<Selectable>>& SelectionMembers() {
    std::vector<Ref<Selectable>>& members = EngineState<Selection>().Members;
    std::erase_if(members, [](const Ref<Selectable>& member) { return !member; });
    return members;
}

void DeselectAllBut(const Selectable* kept) {
    // Walks a copy, because Deselect erases from the real list and its handlers may destroy other
    // members, hence the null test.
    for (const Ref<Selectable>& member : Selectable::AllSelected()) {
        if (member && member != kept) member->Deselect();
    }
}

}  // namespace

std::vector<Ref<Selectable>> Selectable::AllSelected() {
    return SelectionMembers();
}

void Selectable::DeselectAll() {
    DeselectAllBut(nullptr);
}

bool Selectable::IsSelected() const {
    return std::ranges::any_of(SelectionMembers(), [this](const Ref<Selectable>& member) { return member == this; });
}

void Selectable::Select() {
    if (IsSelected()) return;
    SelectionMembers().emplace_back(this);
    Selected();
}

void Selectable::Deselect() {
    // The erase count keeps a repeated call silent, as when OnDestroy follows OnDisable.
    if (std::erase(SelectionMembers(), this) > 0) Deselected();
}

// If this one is already selected it stays so, and neither of its events fires.
void Selectable::SelectAlone() {
    DeselectAllBut(this);
    Select();
}

}  // namespace tavo
