#pragma once

#include "GameAssets/Scripts/Audio/AudioID.h"

namespace Kelvarn::inline Audio {

/// Plays a sound each time its object shows: a banner's horn, a result's fanfare.
class SoundOnEnable final : public Component {
public:
    void Describe(Fields& fields) override { fields("sound", sound); }

private:
    void OnEnable() override { sound.Play(); }

    AudioID sound;
};

}  // namespace Kelvarn::inline Audio
