#pragma once

#include <string>

namespace Platform {

enum class HapticPreset { Selection, Success, Warning, Failure, LightImpact, MediumImpact, HeavyImpact };

/// The vibration switch. A desktop has no motor, so a preset that would be felt is written to the log.
class Haptics {
public:
    static bool IsEnabled() { return isEnabled; }
    static void SetEnabled(bool value) { isEnabled = value; }
    static void Play(HapticPreset preset);

private:
    static inline bool isEnabled = true;
};

/// A random text that stays the same for one data folder, and tells nothing about the machine.
std::string DeviceUniqueIdentifier();

}  // namespace Platform
