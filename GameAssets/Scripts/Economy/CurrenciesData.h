/*
 * Keeps balances as a list of currency and amount pairs that gains an entry when a currency is
 * first used. Reading, adding and spending all find their entry through AmountOf. Both kinds of
 * change go through Change, which alters the amount, raises the event chosen by the derived class
 * and then saves.
 */
#pragma once

#include "GameAssets/Scripts/Common/Lists.h"
#include "GameAssets/Scripts/Economy/ECurrencyType.h"
#include "GameAssets/Scripts/EventBus.h"
#include "GameAssets/Scripts/Saves/SavedRecord.h"

namespace Kelvarn::inline Economy {

template <class T>
struct CurrencyData {
    void Describe(Fields& fields) {
        fields("Currency", Currency);
        fields("Amount", Amount);
    }

    T Currency{};
    int Amount = 0;
};

/// Saved balances, one for each currency that has ever been touched, be it only to read it.
template <class T>
class CurrenciesData {
public:
    virtual ~CurrenciesData() = default;

    void Describe(Fields& fields) { fields("currencyDatas", currencyDatas); }

    int GetAmount(T currency) { return AmountOf(currency); }

    void Add(T currency, int amount) { Change(currency, amount); }

    bool Spend(T currency, int amount) {
        if (AmountOf(currency) < amount) return false;
        // Widened before the minus sign, because the lowest int has no positive counterpart in
        // int.
        Change(currency, -std::int64_t{amount});
        return true;
    }

protected:
    virtual const Event<T>& CurrencyChanged() const = 0;

private:
    // The reference points into the vector, so it must not be kept across a call that may add
    // another currency.
    int& AmountOf(T currency) {
        CurrencyData<T>* const known = FindBy(currencyDatas, &CurrencyData<T>::Currency, currency);
        return (known ? *known : currencyDatas.emplace_back(currency)).Amount;
    }

    void Change(T currency, std::int64_t amount) {
        AddSaturating(AmountOf(currency), amount);
        // Raised after the amount has changed, so listeners that call GetAmount read the new
        // balance.
        CurrencyChanged().Raise(currency);
        SaveProgress();
    }

    std::vector<CurrencyData<T>> currencyDatas;
};

class GameCurrenciesData final : public CurrenciesData<ECurrencyType> {
    const Event<ECurrencyType>& CurrencyChanged() const override { return EventBus::CurrencyAmountChanged; }
};

}  // namespace Kelvarn::inline Economy
