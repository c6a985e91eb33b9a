/*
 * Builds a set in two passes: first each state with its clip, then the keys of all clips brought
 * to the same number of bones. State names are checked while reading, so that the animator can
 * follow Start and Next without meeting an unknown one. Load shares the finished set through a map
 * held by the engine.
 */
#include "engine/animation/animation_set.h"

#include <algorithm>
#include <map>

#include "engine/animation/animation_library.h"
#include "engine/scene/engine.h"

namespace tavo {
namespace {

struct LoadedAnimationSets {
    std::map<std::string, std::shared_ptr<const AnimationSet>, std::less<>> ByName;
};

std::string ReadStateName(const AnimationLibrary& library, const DataNode& source) {
    auto name = source.As<std::string>();
    if (!library.States().contains(name)) source.Fail("unknown state \"" + name + "\"");
    return name;
}

AnimationState ReadState(AnimationLibrary& library, const DataNode& source) {
    // Plain text is the name of a clip, played with the default speed and fade.
    if (source.IsText()) return {.Name = source.Key(), .Clip = library.BuildClip(source)};

    source.AllowOnly({"clip", "speed", "next", "fade"});
    AnimationState state{.Name = source.Key(), .Clip = library.BuildClip(source["clip"])};
    state.Speed = source.Get("speed", state.Speed);
    if (state.Speed <= 0) source["speed"].Fail("must be above 0");
    state.FadeSeconds = source.Get("fade", state.FadeSeconds);
    if (source.Has("next")) state.Next = ReadStateName(library, source["next"]);
    return state;
}

}  // namespace

std::shared_ptr<const AnimationSet> AnimationSet::Load(std::string_view name) {
    // If reading throws, the slot stays null and the next Load tries again.
    std::shared_ptr<const AnimationSet>& set = EngineState<LoadedAnimationSets>().ByName[std::string(name)];
    if (!set) set = Read(AnimationLibrary::LoadFile(name));
    return set;
}

std::shared_ptr<const AnimationSet> AnimationSet::Read(const DataNode& file) {
    AnimationLibrary library(file);
    auto set = std::make_shared<AnimationSet>();
    for (const auto& [name, source] : library.States()) set->States.push_back(ReadState(library, source));
    if (library.Start()) set->Start = ReadStateName(library, *library.Start());

    set->Bones = library.Bones();
    // The list of bones is complete only once the last clip is built. A key made when 3 of 5 bones
    // were known gains two at rest, as Sample reads each bone from each key.
    for (AnimationState& state : set->States) {
        for (AnimationKey& key : state.Clip.Keys) key.Bones.resize(set->Bones.size());
    }
    return set;
}

const AnimationState* AnimationSet::Find(std::string_view state) const {
    const auto found = std::ranges::find(States, state, &AnimationState::Name);
    return found == States.end() ? nullptr : &*found;
}

}  // namespace tavo
