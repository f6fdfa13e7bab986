#pragma once

#include "Engine/Audio/AudioSource.h"
#include "GameAssets/Scripts/Audio/AudioConfig.h"
#include "GameAssets/Scripts/Common/DataBanks/DataBankItemID.h"

namespace Kelvarn::inline Audio {

/// A slot for a sound, which may be left empty.
class AudioID final : public DataBanks::DataBankItemID<AudioBank, AudioConfig> {
public:
    /// Returns the source, or none. Whoever starts a looping sound destroys its object.
    Ref<AudioSource> Play() const;
};

}  // namespace Kelvarn::inline Audio
