/*
 * Passes a filled slot on to AudioManager, and answers an empty one with no source.
 */
#include "GameAssets/Scripts/Audio/AudioID.h"

#include "GameAssets/Scripts/Audio/AudioManager.h"
#include "GameAssets/Scripts/Global.h"

namespace Kelvarn::inline Audio {

Ref<AudioSource> AudioID::Play() const {
    return IsValid() ? Global::AudioManager()->Play(*this) : nullptr;
}

}  // namespace Kelvarn::inline Audio
