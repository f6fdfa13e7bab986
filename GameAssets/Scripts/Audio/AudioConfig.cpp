/*
 * Binds a sound's settings to their field names and checks the ranges of its two numbers.
 */
#include "GameAssets/Scripts/Audio/AudioConfig.h"

namespace Kelvarn::inline Audio {

void AudioConfig::Describe(Fields& fields) {
    DataBankItem::Describe(fields);
    fields("soundList", soundList);
    fields("volume", volume);
    fields("randomPitch", randomPitch);
    fields("isLooped", isLooped);
    fields("useHaptic", useHaptic);
    fields("hapticPreset", hapticPreset);
    fields.Require(volume >= 0 && volume <= 1, "volume", "must be from 0 to 1");
    // The spread is applied around 1, so 0.2 gives a pitch between 0.8 and 1.2.
    fields.Require(randomPitch >= 0 && randomPitch <= 2, "randomPitch", "must be from 0 to 2");
}

}  // namespace Kelvarn::inline Audio
