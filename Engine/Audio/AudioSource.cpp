/*
 * Starts and stops one voice on the current device as its component is played, enabled and
 * disabled, while the listener sets the master volume.
 */
#include "Engine/Audio/AudioSource.h"

namespace Engine {

const ComponentRegistration<AudioListener> registration;

void AudioSource::Play() {
    // Comes first, because the id is overwritten below and the old voice could then no longer be
    // stopped.
    Silence();
    // Set even when nothing can sound now, so that a looping sound played while disabled starts in
    // OnEnable.
    hasBeenStarted = true;
    const Ref<AudioDevice> device = AudioDevice::Current();
    if (device && sound.clip && IsRunning())
        voice = device->Play(*sound.clip, sound.volume, sound.pitch, sound.loops);
}

void AudioSource::OnEnable() {
    if (hasBeenStarted && sound.loops) Play();
}

void AudioSource::Silence() {
    if (const Ref<AudioDevice> device = AudioDevice::Current()) device->Stop(voice);
}

void AudioListener::OnEnable() {
    if (const Ref<AudioDevice> device = AudioDevice::Current()) device->SetMasterVolume(volume);
}

void AudioListener::OnDisable() {
    if (const Ref<AudioDevice> device = AudioDevice::Current()) device->SetMasterVolume(0);
}

}  // namespace Engine
