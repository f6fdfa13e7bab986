/*
 * Gives inventory item configs a data bank of their own, looked up by id.
 */
#pragma once

#include "GameAssets/Scripts/Inventory/InventoryItemConfig.h"

namespace Kelvarn::inline Inventory {

class InventoryBank final : public DataBanks::DataBank<InventoryBank, InventoryItemConfig> {};

}  // namespace Kelvarn::inline Inventory
