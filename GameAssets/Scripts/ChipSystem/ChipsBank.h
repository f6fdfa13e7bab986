/*
 * Gives chip configs a bank where they are found by id.
 */
#pragma once

#include "GameAssets/Scripts/ChipSystem/ChipConfig.h"

namespace Kelvarn::inline Chips {

class ChipsBank final : public DataBanks::DataBank<ChipsBank, ChipConfig> {};

}  // namespace Kelvarn::inline Chips
