/*
 * Collects the JSON nodes of a file and its bases, and turns them into key frames when a clip is
 * asked for. BuildClip prepares a base pose and BuildKey lays each key's own pose over it.
 * ApplyPose follows names and lists down to single bones, which ApplyBone writes. Bones get their
 * index in bones_ when first met, so keys built early can be shorter than later ones.
 */
#include "engine/animation/animation_library.h"

#include <algorithm>
#include <utility>

#include <fmt/format.h>

#include "engine/animation/skeleton.h"

namespace tavo {
namespace {

/// Deeper than this, files or poses refer to each other in a ring.
constexpr int kMaxNesting = 16;
constexpr char kMirrorMark = '~';
constexpr char kBothSidesMark = '*';

struct Reference {
    DataNode Target;
    bool Mirrored;
};

// "~wave" looks up "wave" and reports it as mirrored.
Reference Resolve(const AnimationLibrary::Entries& entries, const DataNode& source, std::string_view kind) {
    const auto name = source.As<std::string>();
    const bool mirrored = name.starts_with(kMirrorMark);
    const auto entry = entries.find(name.substr(mirrored ? 1 : 0));
    if (entry == entries.end()) source.Fail(fmt::format("unknown {} \"{}\"", kind, name));
    return {entry->second, mirrored};
}

std::vector<AnimationEvent> ReadEvents(const DataNode& clip, float length) {
    std::vector<AnimationEvent> events;
    for (const DataNode& event : clip.Items("events")) {
        for (const float time : event.IsList() ? event.AsList<float>() : std::vector{event.As<float>()}) {
            if (time < 0 || time > length) event.Fail("lies outside the clip");
            // Inserting behind equal times keeps simultaneous events in the order of the file.
            events.insert(std::ranges::upper_bound(events, time, {}, &AnimationEvent::Time), {event.Key(), time});
        }
    }
    return events;
}

std::optional<Ease> ReadApproach(const DataNode& key) {
    const std::optional<DataNode> name = key.Find("ease");
    if (!name) return std::nullopt;
    const std::optional<Ease> ease = ParseEase(name->As<std::string>());
    if (!ease) name->Fail("unknown ease");
    return ease;
}

}  // namespace

DataNode AnimationLibrary::LoadFile(std::string_view name) {
    return DataNode::LoadAsset(fmt::format("animations/{}.json", name));
}

void AnimationLibrary::Add(const DataNode& file, int depth) {
    file.AllowOnly({"extends", "start", "poses", "clips", "states"});
    // Bases are added first so that this file's entries replace theirs. Among several bases the
    // later one wins. An entry is replaced as a whole, not merged.
    if (const std::optional<DataNode> bases = file.Find("extends")) {
        if (depth == kMaxNesting) bases->Fail("the sets extend each other");
        for (const DataNode& base : bases->IsList() ? bases->Items() : std::vector{*bases}) {
            Add(LoadFile(base.As<std::string>()), depth + 1);
        }
    }
    for (const DataNode& pose : file.Items("poses")) poses_.insert_or_assign(pose.Key(), pose);
    for (const DataNode& clip : file.Items("clips")) clips_.insert_or_assign(clip.Key(), clip);
    for (const DataNode& state : file.Items("states")) states_.insert_or_assign(state.Key(), state);
    if (file.Has("start")) start_ = file["start"];
}

AnimationClip AnimationLibrary::BuildClip(const DataNode& name) {
    const auto [source, mirrored] = Resolve(clips_, name, "clip");
    source.AllowOnly({"loop", "base", "keys", "events"});
    Pose base;
    if (source.Has("base")) ApplyPose(source["base"], mirrored, 0, base);

    // The presence of "loop" makes the clip loop, and its value is the length in seconds.
    AnimationClip clip{.Length = source.Get("loop", 0.0f), .Loops = source.Has("loop")};
    for (const DataNode& key : source["keys"].Items()) {
        const bool isFirst = clip.Keys.empty();
        const auto time = key["at"].As<float>();
        // Strictly rising times keep the span between two keys above zero, by which Sample
        // divides.
        if (isFirst ? time != 0 : time <= clip.Keys.back().Time) key["at"].Fail("keys must rise in time from 0");
        clip.Keys.push_back(
            BuildKey(key, !isFirst && key.Get("keep", false) ? clip.Keys.back().Bones : base, mirrored));
    }
    if (clip.Keys.empty()) source["keys"].Fail("a clip needs a key");

    const float lastKeyTime = clip.Keys.back().Time;
    if (!clip.Loops) clip.Length = lastKeyTime;
    if (clip.Loops && (clip.Length <= 0 || clip.Length < lastKeyTime)) source["loop"].Fail("is too short");
    // Closes a loop with a copy of its first key: keys at 0 and 0.6 in a loop of 1.2 seconds gain
    // a third at 1.2. The copy brings the first key's ease along, which thus shapes the way back.
    if (clip.Length > lastKeyTime) {
        clip.Keys.push_back(clip.Keys.front());
        clip.Keys.back().Time = clip.Length;
    }
    clip.Events = ReadEvents(source, clip.Length);
    return clip;
}

AnimationKey AnimationLibrary::BuildKey(const DataNode& key, Pose pose, bool mirrored) {
    key.AllowOnly({"at", "ease", "keep", "pose"});
    if (key.Has("pose")) ApplyPose(key["pose"], mirrored, 0, pose);
    return {.Time = key["at"].As<float>(), .Approach = ReadApproach(key), .Bones = std::move(pose)};
}

void AnimationLibrary::ApplyPose(const DataNode& source, bool mirrored, int depth, Pose& pose) {
    if (depth == kMaxNesting) source.Fail("the poses refer to each other");
    if (source.IsText()) {
        const Reference named = Resolve(poses_, source, "pose");
        // Two mirrorings cancel out: a mirrored clip that names "~wave" gets the pose as written.
        ApplyPose(named.Target, mirrored != named.Mirrored, depth + 1, pose);
        return;
    }
    for (const DataNode& item : source.Items()) {
        if (source.IsList()) {
            // Items of a list are laid over each other, so a later one wins where both set the
            // same part of a bone.
            ApplyPose(item, mirrored, depth + 1, pose);
        } else if (item.Key().ends_with(kBothSidesMark)) {
            // "Arm*" writes "ArmR" as given and its counterpart mirrored. The outer mirroring is
            // left out, since it would merely swap two sides that already match.
            const std::string right = item.Key().substr(0, item.Key().size() - 1) + 'R';
            ApplyBone(item, right, false, pose);
            ApplyBone(item, right, true, pose);
        } else {
            ApplyBone(item, item.Key(), mirrored, pose);
        }
    }
}

void AnimationLibrary::ApplyBone(const DataNode& source, std::string name, bool mirrored, Pose& pose) {
    if (mirrored) name = OnOtherSide(std::move(name));
    const auto index = static_cast<size_t>(std::ranges::find(bones_, name) - bones_.begin());
    if (index == bones_.size()) bones_.push_back(std::move(name));
    // The pose may predate bones that other poses have added. The new places start at rest.
    pose.resize(bones_.size());

    BonePose& bone = pose[index];
    const float side = mirrored ? -1 : 1;
    if (source.IsList()) {
        // A bare list is a turn. Mirroring keeps pitch and negates yaw and roll: (10, 20, 30)
        // becomes (10, -20, -30). A move changes sign in x instead.
        bone.Turn = source.As<Vector3>() * Vector3(1, side, side);
        return;
    }
    source.AllowOnly({"turn", "move", "scale"});
    if (source.Has("turn")) bone.Turn = source["turn"].As<Vector3>() * Vector3(1, side, side);
    if (source.Has("move")) bone.Move = source["move"].As<Vector3>() * Vector3(side, 1, 1);
    // Parts that are not given keep what an earlier pose has set, so a pose can adjust a bone in
    // part.
    bone.Scale = source.Get("scale", bone.Scale);
}

}  // namespace tavo
