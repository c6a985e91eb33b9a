#pragma once

#include <array>
#include <memory>
#include <vector>

#include "base/instanced_manager.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/time/tween.h"

namespace tavo {

/// Plays the music in an endless random rotation, and the short sound effects.
class SoundManager : public InstancedManager<SoundManager> {
public:
    enum class SFXSound { WindowOpen, OrderPlaced, CoinsEarned, BuildingPlaced, ButtonClick, PopUpOpen };
    static constexpr size_t kSoundCount = static_cast<size_t>(SFXSound::PopUpOpen) + 1;
    static constexpr float kSecondsBetweenTracks = 2;

    Ref<AudioSource> MusicAS;
    Ref<AudioSource> SFXAS;
    std::vector<std::shared_ptr<const AudioClip>> Music;
    std::array<std::shared_ptr<const AudioClip>, kSoundCount> SFX;  ///< By SFXSound.
    int NowPlaying = -1;                                            ///< Index into Music.
    Tween DelayTween;                                               ///< Starts the next track.

    /// Starts a track other than the current one, if there is another.
    void StartMusic();
    void PlaySFX(SFXSound sound);
    /// Mutes what the player has turned off; it plays on silently.
    void SetVolumes();

    void OnFirstActive() override;
};

}  // namespace tavo
