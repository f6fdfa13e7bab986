#pragma once

#include "Engine/Audio/AudioDevice.h"
#include "Engine/Scene/Component.h"

namespace Engine {

/// Plays one clip, the same wherever its object is. A looping one is silent while it is disabled and sounds
/// again when it is enabled; any other ends then.
class AudioSource final : public Component {
public:
    struct Sound {
        Ref<const SoundClip> clip;
        float volume = 1;
        float pitch = 1;  // Also its speed.
        bool loops = false;
    };

    /// Takes effect at the next Play.
    void SetSound(const Sound& value) { sound = value; }
    const Sound& GetSound() const { return sound; }

    /// From the start.
    void Play();

    /// Since the first Play, whether or not there is a device or the clip has run out.
    bool HasBeenStarted() const { return hasBeenStarted; }

private:
    void OnEnable() override;
    void OnDisable() override { Silence(); }
    void Silence();

    Sound sound;
    bool hasBeenStarted = false;
    AudioDevice::VoiceId voice = 0;
};

/// The ear of the game. It sets the volume of the whole mix while it is enabled, and silences it when
/// disabled.
class AudioListener final : public Component {
public:
    void Describe(Fields& fields) override { fields("volume", volume); }

private:
    void OnEnable() override;
    void OnDisable() override;

    float volume = 1;
};

}  // namespace Engine
