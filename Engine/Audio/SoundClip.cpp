/*
 * Reads a WAV file's format and samples out of its chunks and derives the length from them.
 */
#include "Engine/Audio/SoundClip.h"

#include <cstdint>

namespace Engine {

namespace {

constexpr int BytesPerSample = 2;

// Reads little-endian, the last byte first: 44 AC in hex gives 0xAC44, which is 44,100. The caller
// makes sure that the bytes exist.
std::uint32_t NumberAt(std::string_view bytes, std::size_t offset, int length) {
    std::uint32_t number = 0;
    for (int i = length - 1; i >= 0; --i)
        number = number << 8 | static_cast<unsigned char>(bytes[offset + i]);
    return number;
}

/// The content of the chunk with that name; empty when there is none.
std::string_view Chunk(std::string_view file, std::string_view name) {
    // Chunks start after the 12-byte RIFF header. Each has 8 bytes of name and size, then content
    // padded to an even length, so a size of 5 moves on by 14.
    for (std::size_t at = 12; at + 8 <= file.size();) {
        const std::size_t size = NumberAt(file, at + 4, 4);
        if (file.substr(at, 4) == name) return file.substr(at + 8, size);
        at += 8 + size + size % 2;
    }
    return {};
}

}  // namespace

float SoundClip::Length() const {
    if (!IsUsable()) return 0;
    return static_cast<float>(sampleBytes.size()) /
           static_cast<float>(BytesPerSample * channels * sampleRate);
}

std::string SoundClip::Decode(std::string bytes) {
    const std::string_view format = Chunk(bytes, "fmt ");
    if (!bytes.starts_with("RIFF") || format.size() < 16) return "this is no WAV file";

    constexpr std::uint32_t PlainSamples = 1;
    channels = static_cast<int>(NumberAt(format, 2, 2));
    // Three bytes keep the rate below 2^24, so the product in Length fits an int.
    sampleRate = static_cast<int>(NumberAt(format, 4, 3));
    if (NumberAt(format, 0, 2) != PlainSamples || NumberAt(format, 14, 2) != 8 * BytesPerSample ||
        channels < 1 || channels > 2 || sampleRate == 0) {
        return "a sound must have 16-bit samples in one or two channels";
    }
    const std::string_view data = Chunk(bytes, "data");
    // Drops an incomplete last frame: 10 bytes of stereo become 8. The channels have been checked
    // by now, so the divisor is not 0.
    sampleBytes = data.substr(0, data.size() - data.size() % (BytesPerSample * channels));
    return sampleBytes.empty() ? "the sound has no samples" : "";
}

}  // namespace Engine
