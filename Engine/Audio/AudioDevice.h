#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "Engine/Audio/SoundClip.h"

struct ALCcontext_struct;
struct ALCdevice_struct;

namespace Engine {

/// Mixes sounds through OpenAL Soft for as long as it lives. Without one the game runs the same, in silence.
class AudioDevice final : public Tracked {
public:
    enum class Output {
        Speakers,
        /// Mixes only when Listen is called.
        Loopback,
    };

    /// At most so many sounds play at once, and so many of one clip; a new one ends the oldest that does not
    /// loop. That keeps a full battle from becoming one clipped roar.
    static constexpr std::size_t MostVoices = 20;
    static constexpr std::size_t MostVoicesOfAClip = 3;
    static constexpr int LoopbackRate = 44'100;

    /// Stands for one playing of a sound; after that has ended it stands for nothing.
    using VoiceId = std::uint64_t;

    /// Logs a warning and returns null when there is no such output.
    static std::unique_ptr<AudioDevice> Open(Output output);
    ~AudioDevice() override;

    static Ref<AudioDevice> Current() { return current; }

    VoiceId Play(const SoundClip& clip, float volume, float pitch, bool loops);
    void Stop(VoiceId voice);
    void SetMasterVolume(float volume);

    /// The next seconds of a loopback device's mix, as mono samples in -1..1.
    std::vector<float> Listen(float seconds);

private:
    struct Voice {
        VoiceId id;
        unsigned source;
        const SoundClip* clip;
        bool loops;
    };

    AudioDevice(ALCdevice_struct* device, ALCcontext_struct* context);

    unsigned BufferOf(const SoundClip& clip);
    void MakeRoomFor(const SoundClip& clip);

    static inline Ref<AudioDevice> current;

    ALCdevice_struct* device;
    ALCcontext_struct* context;
    std::map<const SoundClip*, unsigned> buffers;
    std::vector<Voice> voices;  // The oldest first.
    VoiceId lastId = 0;
};

}  // namespace Engine
