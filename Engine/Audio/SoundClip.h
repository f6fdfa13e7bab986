#pragma once

#include <string>

#include "Engine/Resources/MediaFile.h"

namespace Engine {

/// A WAV file of 16-bit samples, mono or stereo.
class SoundClip final : public MediaFile {
public:
    using MediaFile::IsUsable;

    /// In seconds at its own pitch; 0 when it is broken.
    float Length() const;

    int Channels() const { return channels; }
    int SampleRate() const { return sampleRate; }
    const std::string& SampleBytes() const { return sampleBytes; }

private:
    std::string Decode(std::string bytes) override;

    int channels = 0;
    int sampleRate = 0;
    std::string sampleBytes;
};

}  // namespace Engine
