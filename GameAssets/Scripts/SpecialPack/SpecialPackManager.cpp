/*
 * Joins the designer's offers with the saved counts: limits and period lengths come from
 * parameters, counts and start dates from data. Initialize must run first, since the instance
 * methods go through both pointers; it also begins new periods for sets whose time has run out. A
 * new period or a taken offer raises OnSpecialItemChanged after the data has changed, so listeners
 * read the new counts.
 */
#include "GameAssets/Scripts/SpecialPack/SpecialPackManager.h"

#include "GameAssets/Scripts/Common/EnumsManager.h"
#include "GameAssets/Scripts/Global.h"
#include "GameAssets/Scripts/Saves/SavesManager.h"

namespace Kelvarn::inline SpecialPack {

void SpecialPackManager::Initialize() {
    parameters = Global::SpecialPackParameters();
    // Not owned here; it points to the record that the saves manager hands out.
    data = &Global::SavesManager().SpecialPackData();
    CheckAndUpdateAllSpecialItems();
}

bool SpecialPackManager::CheckAndUpdate(SpecialPackSetType setType) {
    if (!data->TryUpdate(setType, GetSpecialPack(setType).DaysUpdatePeriod)) return false;
    // Raised once per renewed set, so one check of all sets can raise it up to three times.
    OnSpecialItemChanged.Raise();
    return true;
}

void SpecialPackManager::CheckAndUpdateAllSpecialItems() {
    for (const auto setType : EnumsManager::GetAllEnumValues<SpecialPackSetType>()) CheckAndUpdate(setType);
}

void SpecialPackManager::AddItemData(SpecialPackSetType setType, int id, int recieved) {
    data->AddItemData(setType, id, recieved);
    OnSpecialItemChanged.Raise();
}

bool SpecialPackManager::IsAnyFreeItemAvailableInPack(SpecialPackSetType setType) {
    return std::ranges::any_of(GetSpecialPack(setType).SpecialPackItems, [&](const auto& item) {
        // The pay type is tested first, so other offers never reach IsItemSoldOut, which may add
        // and save a record.
        return item.PayType == SpecialPackData::SpecialPackPayType::Free && !IsItemSoldOut(setType, item);
    });
}

bool SpecialPackManager::IsAnyFreeItemAvailableInAllPacks() {
    return std::ranges::any_of(EnumsManager::GetAllEnumValues<SpecialPackSetType>(),
                               [&](auto setType) { return IsAnyFreeItemAvailableInPack(setType); });
}

TimeSpan SpecialPackManager::GetTimeUntilNextUpdate(SpecialPackSetType setType) {
    return data->GetTimeLeftToUpdate(setType, GetSpecialPack(setType).DaysUpdatePeriod);
}

std::string SpecialPackManager::GetFormatTimeRemaining(DateTime endTime, SpecialPackSetType type,
                                                       DateTime currentTime) {
    // A period that is over shows as zeros, not as negative numbers.
    const TimeSpan span = std::max(endTime - currentTime, TimeSpan::zero());
    const auto days = floor<std::chrono::days>(span);
    // What is left after the whole days: 50h 5m gives 2 days and a rest of 2h 5m.
    const std::chrono::hh_mm_ss rest(span - days);
    switch (type) {
        case SpecialPackSetType::Daily:
            return Format("{0}h {1}m {2}s", rest.hours().count(), rest.minutes().count(),
                          rest.seconds().count());
        case SpecialPackSetType::Weekly:
            return Format("{0}d {1}h {2}m", days.count(), rest.hours().count(), rest.minutes().count());
        case SpecialPackSetType::Monthly:
            // 17 days and 5 hours become 2w 3d 5h.
            return Format("{0}w {1}d {2}h", days.count() / 7, days.count() % 7, rest.hours().count());
    }
    return {};
}

}  // namespace Kelvarn::inline SpecialPack
