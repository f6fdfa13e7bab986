#pragma once

#include "Engine/Audio/SoundClip.h"
#include "GameAssets/Scripts/Common/DataBanks/DataBank.h"
#include "Platform/Device/Device.h"

namespace Kelvarn::inline Audio {

/// One sound of the game, with the variants from which each playing picks.
class AudioConfig final : public DataBanks::DataBankItem {
public:
    void Describe(Fields& fields) override;

    const std::vector<Ref<const SoundClip>>& SoundList() const { return soundList; }
    float Volume() const { return volume; }

    /// Each playing has a pitch of 1, give or take up to this.
    float RandomPitch() const { return randomPitch; }
    bool IsLooped() const { return isLooped; }
    bool UseHaptic() const { return useHaptic; }
    Platform::HapticPreset HapticPreset() const { return hapticPreset; }

private:
    std::vector<Ref<const SoundClip>> soundList;
    float volume = 1;
    float randomPitch = 0;
    bool isLooped = false;
    bool useHaptic = false;
    Platform::HapticPreset hapticPreset{};
};

class AudioBank final : public DataBanks::DataBank<AudioBank, AudioConfig> {};

}  // namespace Kelvarn::inline Audio
