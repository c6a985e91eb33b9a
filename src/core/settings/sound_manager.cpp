/*
 * Keeps the music going by letting StartMusic schedule itself: a call draws a track, plays it and
 * sets a delayed call for the moment it has ended. Effects go through a source of their own. Both
 * paths apply the mute settings before they play.
 */
#include "core/settings/sound_manager.h"

#include "core/settings/settings_manager.h"
#include "engine/audio/audio_output.h"
#include "engine/core/log.h"
#include "engine/core/random.h"

namespace tavo {
namespace {

constexpr std::array<std::string_view, SoundManager::kSoundCount> kSoundNames{
    "WindowOpen", "OrderPlaced", "CoinsEarned", "BuildingPlaced", "ButtonClick", "PopUpOpen"};

// Needs at least one track. A single track may repeat, as the loop would otherwise never end.
int DrawNextTrack(int trackCount, int current) {
    int track = Random::Shared().Range(0, trackCount);
    while (track == current && trackCount > 1) track = Random::Shared().Range(0, trackCount);
    return track;
}

}  // namespace

void SoundManager::OnFirstActive() {
    for (const auto& clip : SFX) {
        if (clip) EngineState<AudioOutput>().Prepare(*clip);
    }
    for (const auto& clip : Music) EngineState<AudioOutput>().Prepare(*clip);
}

void SoundManager::StartMusic() {
    SetVolumes();
    if (Music.empty() || !MusicAS) return;
    NowPlaying = DrawNextTrack(static_cast<int>(Music.size()), NowPlaying);
    const auto& track = Music[NowPlaying];
    MusicAS->Play(track);
    // Without this, a call during a track would leave two chains of delayed calls running. A track
    // of 180 seconds brings the next after 182.
    DelayTween.Kill();
    DelayTween = Tween::DelayedCall(track->Length() + kSecondsBetweenTracks, WeakBind(this, &SoundManager::StartMusic));
}

void SoundManager::PlaySFX(SFXSound sound) {
    const auto index = static_cast<size_t>(sound);
    Log::Info("PlaySFX: {}", kSoundNames.at(index));
    SetVolumes();
    if (SFXAS && SFX[index]) SFXAS->PlayOnce(*SFX[index]);
}

void SoundManager::SetVolumes() {
    const SettingsManager* settings = SettingsManager::Instance();
    if (!settings) return;
    if (MusicAS) MusicAS->SetMuted(!settings->MusicOn);
    if (SFXAS) SFXAS->SetMuted(!settings->SFXOn);
}

}  // namespace tavo
