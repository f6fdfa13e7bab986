/*
 * Opens an OpenAL output and plays clips on it as numbered voices. Play first lets MakeRoomFor
 * clear out finished voices and perhaps end an old one, then starts a source on the clip's shared
 * buffer. Voices stay in the order they were started, which is how the oldest is found. A finished
 * voice keeps its source until the next Play, a Stop or the end of the device.
 */
#include "Engine/Audio/AudioDevice.h"

#include <algorithm>

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include "Engine/Core/Log.h"

namespace Engine {

std::unique_ptr<AudioDevice> AudioDevice::Open(Output output) {
    constexpr ALCint LoopbackFormat[] = {ALC_FORMAT_CHANNELS_SOFT,
                                         ALC_MONO_SOFT,
                                         ALC_FORMAT_TYPE_SOFT,
                                         ALC_FLOAT_SOFT,
                                         ALC_FREQUENCY,
                                         LoopbackRate,
                                         0};
    const bool isLoopback = output == Output::Loopback;
    ALCdevice* const device = isLoopback ? alcLoopbackOpenDeviceSOFT(nullptr) : alcOpenDevice(nullptr);
    ALCcontext* const context =
        device ? alcCreateContext(device, isLoopback ? LoopbackFormat : nullptr) : nullptr;
    // The device object takes over both handles here; on failure a device that did open is closed
    // below.
    if (context) return std::unique_ptr<AudioDevice>(new AudioDevice(device, context));

    if (device) alcCloseDevice(device);
    Log::Warning("There is no sound device; the game runs silent.");
    return nullptr;
}

AudioDevice::AudioDevice(ALCdevice* device, ALCcontext* context) : device(device), context(context) {
    alcMakeContextCurrent(context);
    current = this;
}

// Order matters: OpenAL does not delete a buffer that a source still uses, and the context must be
// released before it is destroyed and the device closed.
AudioDevice::~AudioDevice() {
    while (!voices.empty()) Stop(voices.back().id);
    for (const auto& [clip, buffer] : buffers) alDeleteBuffers(1, &buffer);
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context);
    alcCloseDevice(device);
}

AudioDevice::VoiceId AudioDevice::Play(const SoundClip& clip, float volume, float pitch, bool loops) {
    MakeRoomFor(clip);
    // Still full after making room means that every voice loops, and the new sound is dropped. Ids
    // start at 1, so 0 stands for no voice and Stop ignores it.
    if (!clip.IsUsable() || voices.size() >= MostVoices) return 0;

    ALuint source = 0;
    alGenSources(1, &source);
    alSourcei(source, AL_BUFFER, static_cast<ALint>(BufferOf(clip)));
    alSourcef(source, AL_GAIN, volume);
    alSourcef(source, AL_PITCH, pitch);
    alSourcei(source, AL_LOOPING, loops);
    alSourcePlay(source);
    voices.push_back({++lastId, source, &clip, loops});
    return lastId;
}

// An id whose voice is gone finds nothing, so callers may keep ids for as long as they like.
void AudioDevice::Stop(VoiceId id) {
    const auto voice = std::ranges::find(voices, id, &Voice::id);
    if (voice == voices.end()) return;
    alDeleteSources(1, &voice->source);
    voices.erase(voice);
}

void AudioDevice::SetMasterVolume(float volume) {
    alListenerf(AL_GAIN, volume);
}

// For a loopback device only. The mix is mono, so the number of floats is also the number of
// frames: half a second gives 22,050.
std::vector<float> AudioDevice::Listen(float seconds) {
    std::vector<float> samples(static_cast<std::size_t>(seconds * LoopbackRate));
    alcRenderSamplesSOFT(device, samples.data(), static_cast<ALCsizei>(samples.size()));
    return samples;
}

// The samples are uploaded on a clip's first use, and later voices share that buffer. Clips are
// known by address, and their buffers last as long as the device.
unsigned AudioDevice::BufferOf(const SoundClip& clip) {
    const auto [entry, isNew] = buffers.try_emplace(&clip);
    if (isNew) {
        alGenBuffers(1, &entry->second);
        alBufferData(entry->second, clip.Channels() == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16,
                     clip.SampleBytes().data(), static_cast<ALsizei>(clip.SampleBytes().size()),
                     clip.SampleRate());
    }
    return entry->second;
}

void AudioDevice::MakeRoomFor(const SoundClip& clip) {
    // Walks a copy, because Stop erases from the list. Finished voices must go before the counts
    // below, or they would take up room.
    for (const Voice& voice : std::vector(voices)) {
        ALint state = AL_STOPPED;
        alGetSourcei(voice.source, AL_SOURCE_STATE, &state);
        if (state == AL_STOPPED) Stop(voice.id);
    }

    const bool isClipCrowded =
        std::ranges::count(voices, &clip, &Voice::clip) >= std::ptrdiff_t{MostVoicesOfAClip};
    if (!isClipCrowded && voices.size() < MostVoices) return;
    // A crowded clip gives up its own oldest voice, even when the whole device is full as well;
    // otherwise the oldest of any clip goes. Looping voices are passed over.
    const auto oldest = std::ranges::find_if(
        voices, [&](const Voice& voice) { return !voice.loops && (!isClipCrowded || voice.clip == &clip); });
    if (oldest != voices.end()) Stop(oldest->id);
}

}  // namespace Engine
