/*
 * Keeps a saved count per offer and a saved start date per set, and works out from them whether an
 * offer is sold out and whether a period is over. SetOf picks the saved set by its type, and
 * changes to counts or dates are saved at once. Reading can write too: an unknown offer gets a
 * record with count 0, and a missing start date becomes now.
 */
#include "GameAssets/Scripts/SpecialPack/SpecialPackData.h"

#include "GameAssets/Scripts/Common/Lists.h"
#include "GameAssets/Scripts/TimeManager.h"

namespace Kelvarn::inline SpecialPack {

void SpecialPackData::SpecialPackItemSavedData::Describe(Fields& fields) {
    fields("ID", ID);
    fields("Recieved", Recieved);
}

void SpecialPackData::SpecialPackItem::Describe(Fields& fields) {
    fields("ID", ID);
    fields("Title", Title);
    fields("Reward", Reward);
    fields("LimitPerPeriod", LimitPerPeriod);
    fields("PayType", PayType);
    fields("Placement", Placement);
    fields("Price", Price);
    fields("DiscountInPercent", DiscountInPercent);
}

void SpecialPackData::SpecialPackSet::Describe(Fields& fields) {
    fields("DaysUpdatePeriod", DaysUpdatePeriod);
    fields("SetType", SetType);
    fields("SpecialPackItems", SpecialPackItems);
    fields.Require(DaysUpdatePeriod > 0, "DaysUpdatePeriod", "must be above 0");
    // Counts are saved per ID, so two offers with the same one would share a single count.
    fields.Require(AreDistinct(SpecialPackItems, &SpecialPackItem::ID), "SpecialPackItems",
                   "two of them have the same ID");
}

void SpecialPackData::Describe(Fields& fields) {
    fields("dailySpecialPackItemsData", daily.items);
    fields("weeklySpecialPackItemsData", weekly.items);
    fields("monthlySpecialPackItemsData", monthly.items);
    fields("dailyLastUpdateDate", daily.lastUpdateDate);
    fields("weeklyLastUpdateDate", weekly.lastUpdateDate);
    fields("monthlyLastUpdateDate", monthly.lastUpdateDate);
}

void SpecialPackData::AddItemData(SpecialPackSetType setType, int id, int recieved) {
    auto& items = GetDatasList(setType);
    SpecialPackItemSavedData* const known = FindBy(items, &SpecialPackItemSavedData::ID, id);
    // Adds to the count so far, or to 0 for a new record, and saturates instead of overflowing.
    AddSaturating((known ? *known : items.emplace_back(id)).Recieved, recieved);
    SaveProgress();
}

int SpecialPackData::GetRecievedRewards(SpecialPackSetType setType, int id) {
    if (const auto* const known = FindBy(GetDatasList(setType), &SpecialPackItemSavedData::ID, id))
        return known->Recieved;
    AddItemData(setType, id, 0);
    return 0;
}

bool SpecialPackData::IsItemSoldOut(SpecialPackSetType setType, const SpecialPackItem& item) {
    // With a limit of 3, counts 0 to 2 leave the offer open and 3 closes it; a limit of 0 makes it
    // sold out from the start.
    return GetRecievedRewards(setType, item.ID) >= item.LimitPerPeriod;
}

DateTime SpecialPackData::GetLastUpdate(SpecialPackSetType setType) {
    if (const std::optional<DateTime> stored = TimeUtils::ParseDate(SetOf(setType).lastUpdateDate))
        return *stored;
    const DateTime now = TimeManager::DateTimeNow();
    SetLastUpdate(setType, now);
    return now;
}

void SpecialPackData::SetLastUpdate(SpecialPackSetType setType, DateTime time) {
    SetOf(setType).lastUpdateDate = TimeUtils::FormatDate(time);
    SaveProgress();
}

TimeSpan SpecialPackData::GetTimeLeftToUpdate(SpecialPackSetType setType, int days) {
    // For a period begun at 10:00 with days = 1, 1 hour is left at 09:00 the next day, and -1 hour
    // at 11:00.
    return GetLastUpdate(setType) + std::chrono::days(days) - TimeManager::DateTimeNow();
}

bool SpecialPackData::TryUpdate(SpecialPackSetType setType, int days) {
    if (!ShouldUpdate(setType, days)) return false;
    // The next period counts from now, not from the missed end: a 7-day period first checked on
    // day 10 next ends on day 17.
    SetLastUpdate(setType, TimeManager::DateTimeNow());
    ResetListOnPeriodEnded(setType);
    return true;
}

void SpecialPackData::ResetListOnPeriodEnded(SpecialPackSetType setType) {
    // The records stay, with their counts at 0.
    for (SpecialPackItemSavedData& item : GetDatasList(setType)) item.Recieved = 0;
    SaveProgress();
}

SpecialPackData::SavedSet& SpecialPackData::SetOf(SpecialPackSetType setType) {
    if (setType == SpecialPackSetType::Daily) return daily;
    return setType == SpecialPackSetType::Weekly ? weekly : monthly;
}

}  // namespace Kelvarn::inline SpecialPack
