/*
 * Forwards reading, adding and spending of a currency to the balances held by the saves manager,
 * so callers need only the enum value. Nothing is cached here; each call asks Global for the
 * manager again.
 */
#include "GameAssets/Scripts/Economy/ECurrencyType.h"

#include "GameAssets/Scripts/Global.h"
#include "GameAssets/Scripts/Saves/SavesManager.h"

namespace Kelvarn::inline Economy::inline CurrencyTypeExtensions {

int GetAmount(ECurrencyType currency) {
    return Global::SavesManager().CurrenciesData().GetAmount(currency);
}

void Add(ECurrencyType currency, int amount) {
    Global::SavesManager().CurrenciesData().Add(currency, amount);
}

bool Spend(ECurrencyType currency, int amount) {
    return Global::SavesManager().CurrenciesData().Spend(currency, amount);
}

}  // namespace Kelvarn::inline Economy::inline CurrencyTypeExtensions
