/*
 * Logs haptic presets while they are enabled, and supplies an identifier that is kept in the
 * preferences.
 */
#include "Platform/Device/Device.h"

#include <random>

#include <fmt/format.h>

#include "Engine/Core/Log.h"
#include "Engine/Storage/Preferences.h"

namespace Platform {

using namespace Engine;

void Haptics::Play(HapticPreset preset) {
    if (isEnabled) Log::Message("[Haptics] {0}", preset);
}

std::string DeviceUniqueIdentifier() {
    constexpr const char* Key = "Platform.DeviceId";
    // Only the first call makes the text. Each of the four numbers is padded to eight digits, so
    // 255 becomes 000000ff and the length stays at 32.
    if (!Preferences::Has(Key)) {
        std::random_device random;
        Preferences::SetString(
            Key, fmt::format("{:08x}{:08x}{:08x}{:08x}", random(), random(), random(), random()));
    }
    return Preferences::GetString(Key);
}

}  // namespace Platform
