#pragma once

#include "GameAssets/Scripts/ChipSystem/ChipsData.h"

namespace Kelvarn {

/// The stars under a worn slot, one for each filled chip socket of its type, in the colour of the chip's
/// rarity. Sockets past the last star are not shown.
class StarsPanel_EquippedItemUI final : public Component {
public:
    void Describe(Fields& fields) override { fields("stars", stars); }

    void RefreshPanel(const ChipsData::Sockets& sockets);

private:
    std::vector<Ref<Image>> stars;  // Star i stands for socket i.
};

}  // namespace Kelvarn
