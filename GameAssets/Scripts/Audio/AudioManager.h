#pragma once

#include "GameAssets/Scripts/Audio/AudioID.h"
#include "GameAssets/Scripts/Common/StaticBehaviour.h"

namespace Kelvarn::inline Audio {

/// Plays sounds and the music, each as an object under the listener, and holds the player's two switches.
class AudioManager final : public StaticBehaviour<AudioManager> {
public:
    void Describe(Fields& fields) override;

    /// While sounds are off the source is made all the same, and stays silent.
    Ref<AudioSource> Play(const AudioID& sound);

    /// Starts it from its beginning, even if it is playing. An empty slot leaves the music as it is.
    void PlayMusic(const AudioID& music);
    void PlayMenuMusic() { PlayMusic(menuMusic); }
    void PlayGameplayMusic() { PlayMusic(gameplayMusic); }
    void StopCurrenctMusic();
    void StopMusic() { StopCurrenctMusic(); }

    bool IsSoundsEnabled() const { return isSoundsEnabled; }
    bool IsMusicEnabled() const { return isMusicEnabled; }

    /// Sounds that are playing go on.
    void SetSoundsEnabled(bool value);
    void SetMusicEnabled(bool value);

    Ref<AudioListener> Listener() const { return listener; }

private:
    void OnFirstFrame() override;

    /// None when the bank has no such record, or that has no clips.
    Ref<AudioSource> CreateSource(const AudioID& sound, bool isMusic) const;

    AudioID menuMusic;
    AudioID gameplayMusic;
    Ref<AudioListener> listener;

    bool isSoundsEnabled = false;
    bool isMusicEnabled = false;
    AudioID lastPlayedMusic;
    Ref<AudioSource> currentMusicObject;
};

}  // namespace Kelvarn::inline Audio
