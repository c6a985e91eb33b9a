/*
 * Loads recipes by name into a per-engine cache and has the audio output synthesise each one
 * early, so that a later Play need not wait for it.
 */
#include "engine/audio/audio_clip.h"

#include <map>

#include <fmt/format.h>

#include "engine/audio/audio_output.h"
#include "engine/audio/synth/score.h"
#include "engine/json/data_node.h"
#include "engine/scene/engine.h"

namespace tavo {
namespace {

struct LoadedAudioClips {
    std::map<std::string, std::shared_ptr<const AudioClip>> ByName;
};

}  // namespace

std::shared_ptr<const AudioClip> AudioClip::Load(std::string_view name) {
    // A reference to the map's slot, filled below. If reading the recipe throws, the slot stays
    // null and the next call tries again.
    std::shared_ptr<const AudioClip>& clip = EngineState<LoadedAudioClips>().ByName[std::string(name)];
    if (!clip) {
        const DataNode recipe = DataNode::LoadAsset(fmt::format("audio/{}.json", name));
        clip = std::make_shared<AudioClip>(std::string(name), std::make_shared<Score>(Score::Read(recipe)));
        EngineState<AudioOutput>().Prepare(*clip);
    }
    return clip;
}

AudioClip::AudioClip(std::string name, std::shared_ptr<const Score> score)
    : name_(std::move(name)), score_(std::move(score)) {}

float AudioClip::Length() const {
    return score_->Length;
}

}  // namespace tavo
