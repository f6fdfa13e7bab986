#pragma once

#include "GameAssets/Scripts/Common/DataBanks/DataBankItemID.h"
#include "GameAssets/Scripts/Services/IAP/IAPBank.h"

namespace Kelvarn::inline Integrations::inline IAP {

/// A product of the bank, by its id or its name.
class IAPID final : public DataBanks::DataBankItemID<IAPBank, IAPConfig> {};

}  // namespace Kelvarn::inline Integrations::inline IAP
