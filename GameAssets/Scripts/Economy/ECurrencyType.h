#pragma once

namespace Kelvarn::inline Economy {

enum class ECurrencyType { Soft, Hard, HeroPoints, Energy, WarriorChestKey, GloryChestKey };

/// The player's balances. Every change raises EventBus::CurrencyAmountChanged and is saved.
inline namespace CurrencyTypeExtensions {

int GetAmount(ECurrencyType currency);
void Add(ECurrencyType currency, int amount);

/// Returns false, and changes nothing, when the balance is short.
bool Spend(ECurrencyType currency, int amount);

}  // namespace CurrencyTypeExtensions

}  // namespace Kelvarn::inline Economy
