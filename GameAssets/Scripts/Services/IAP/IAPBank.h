/*
 * Gives IAPConfig products a bank type of their own, built on DataBank.
 */
#pragma once

#include "GameAssets/Scripts/Services/IAP/IAPConfig.h"

namespace Kelvarn::inline Integrations::inline IAP {

class IAPBank final : public DataBanks::DataBank<IAPBank, IAPConfig> {};

}  // namespace Kelvarn::inline Integrations::inline IAP
