/*
 * Makes a source for each request and looks after how long it lives. Play and PlayMusic both go
 * through CreateSource, which picks a random clip of the record and puts the source on a new
 * object under the listener. A sound that does not loop is destroyed after its clip's length,
 * while the music is held in currentMusicObject until it is stopped or replaced. The two switches
 * are read from the save on the first frame and written back on each change.
 */
#include "GameAssets/Scripts/Audio/AudioManager.h"

#include "GameAssets/Scripts/Common/Extensions.h"
#include "GameAssets/Scripts/Global.h"
#include "GameAssets/Scripts/Saves/SavesManager.h"

namespace Kelvarn::inline Audio {

const ComponentRegistration<AudioManager> registration;

void AudioManager::Describe(Fields& fields) {
    fields("menuMusic", menuMusic);
    fields("gameplayMusic", gameplayMusic);
    fields("listener", listener);
}

void AudioManager::OnFirstFrame() {
    isSoundsEnabled = Global::SavesManager().IsSoundsEnabled();
    isMusicEnabled = Global::SavesManager().IsMusicEnabled();
}

Ref<AudioSource> AudioManager::Play(const AudioID& sound) {
    const Ref<AudioSource> source = CreateSource(sound, /*isMusic=*/false);
    if (!source) return nullptr;
    if (isSoundsEnabled) source->Play();

    // On real time, as the sound itself is: a fast game must not cut it short.
    if (const AudioSource::Sound& playing = source->GetSound(); !playing.loops) {
        SceneObject& object = source->Object();
        Tweens::Delay(object, playing.clip->Length())
            .UseRealTime()
            .OnComplete(&object, &SceneObject::Destroy);
    }
    return source;
}

void AudioManager::PlayMusic(const AudioID& music) {
    if (!music.IsValid()) return;
    StopCurrenctMusic();
    // Remembered even while music is off, so that SetMusicEnabled has a piece to start later.
    lastPlayedMusic = music;
    currentMusicObject = CreateSource(music, /*isMusic=*/true);
    if (currentMusicObject && isMusicEnabled) currentMusicObject->Play();
}

void AudioManager::StopCurrenctMusic() {
    if (currentMusicObject) currentMusicObject->Object().Destroy();
    currentMusicObject = nullptr;
}

void AudioManager::SetSoundsEnabled(bool value) {
    // Only later calls of Play look at this switch.
    isSoundsEnabled = value;
    Global::SavesManager().SetSoundEnabled(value);
}

void AudioManager::SetMusicEnabled(bool value) {
    // The old object goes whichever way the switch turns, so switching on starts the last piece
    // from its beginning.
    StopCurrenctMusic();
    isMusicEnabled = value;
    Global::SavesManager().SetMusicEnabled(value);
    if (value) PlayMusic(lastPlayedMusic);
}

Ref<AudioSource> AudioManager::CreateSource(const AudioID& sound, bool isMusic) const {
    const Ref<const AudioConfig> config = sound.Item();
    const Ref<const SoundClip> clip = config ? GetRandom(config->SoundList()) : nullptr;
    if (!clip) return nullptr;

    // With 0 no random number is drawn and the pitch is exactly 1; with 0.1 it falls between 0.9
    // and 1.1.
    const float spread = config->RandomPitch();
    const Ref<SceneObject> object =
        SceneObject::Create(std::string(config->Name()), {.parent = listener->Object()});
    const Ref<AudioSource> source = object->Add<AudioSource>();
    source->SetSound({.clip = clip,
                      .volume = config->Volume(),
                      .pitch = spread > 0 ? 1 + Random.Range(-spread, spread) : 1,
                      .loops = isMusic || config->IsLooped()});
    return source;
}

}  // namespace Kelvarn::inline Audio
