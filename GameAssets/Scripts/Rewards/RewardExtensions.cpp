/*
 * Turns reward descriptions into concrete grants and hands them to the managers and save records
 * that own them. ConvertRewards expands each random entry through the draw helpers and gathers the
 * results with AddTo; Receive then switches on the type to grant each line. Draws follow a
 * scripted list first, at a position read from the save, and are random after that. Conversion
 * must come before granting, because Receive does nothing with random types.
 */
#include "GameAssets/Scripts/Rewards/RewardExtensions.h"

#include "GameAssets/Scripts/ChipSystem/ChipsBank.h"
#include "GameAssets/Scripts/ChipSystem/ChipsManager.h"
#include "GameAssets/Scripts/ChipSystem/ChipsParamenters.h"
#include "GameAssets/Scripts/Common/EnumsManager.h"
#include "GameAssets/Scripts/Common/Extensions.h"
#include "GameAssets/Scripts/Global.h"
#include "GameAssets/Scripts/Inventory/InventoryBank.h"
#include "GameAssets/Scripts/Inventory/InventoryManager.h"
#include "GameAssets/Scripts/Inventory/InventoryParameters.h"
#include "GameAssets/Scripts/Saves/SavesManager.h"
#include "GameAssets/Scripts/Turrets/TurretsManager.h"

namespace Kelvarn::inline Rewards::inline RewardExtensions {

namespace {

constexpr std::size_t MostTurretsInADraw = 3;

/// A player's first drops are scripted. Returns the next one and moves on, or null when they are used up.
template <class T>
const T* NextScripted(const std::vector<T>& script, int& cursor) {
    // The cursor moves only when an entry is returned, so it stops at the script's size. With two
    // entries, a cursor of 1 yields the second and becomes 2; the next call yields null and leaves
    // it at 2.
    return cursor >= 0 && cursor < std::ssize(script) ? &script[cursor++] : nullptr;
}

// A scripted entry sets both item and rarity and overrides the rarity asked for. Once the script
// is used up, the item comes from the whole bank and the requested rarity applies.
Reward GetRandomInventoryItem(InventoryItem::RarityType rarity, int& cursor) {
    const auto* const scripted = NextScripted(Global::InventoryParameters()->initialItems, cursor);
    return {.Type = ERewardType::InventoryItem,
            .InventoryItem = scripted ? scripted->Item : GetRandom(Global::InventoryBank()->Items()),
            .Rarity = scripted ? scripted->Rarity : rarity};
}

// Draws a single blueprint. After the script, it picks among all values of the enum.
Reward GetRandomInventoryBlueprint(int& cursor) {
    const auto* const scripted = NextScripted(Global::InventoryParameters()->initialBlueprints, cursor);
    return {.Type = ERewardType::InventoryBlueprint,
            .InventoryBlueprint =
                scripted ? *scripted : GetRandom(EnumsManager::GetAllEnumValues<InventoryItemBlueprint>()),
            .Amount = 1};
}

Reward GetRandomChip(Chip::RarityType rarity, int& cursor) {
    const auto* const scripted = NextScripted(Global::ChipsParamenters()->initialChips, cursor);
    return {.Type = ERewardType::Chip,
            .Chip = scripted ? scripted->ChipConfig : GetRandom(Global::ChipsBank()->Items()),
            .ChipRarity = scripted ? scripted->Rarity : rarity,
            .Amount = 1};
}

/// Even shares for up to three unlocked kinds; the first also gets what is left over.
std::vector<Reward> GetRandomTurretBlueprint(int amount) {
    // A copy to draw from: each kind drawn is removed from it, so the shares name different
    // turrets.
    std::vector<Ref<const TurretConfig>> turrets = Global::TurretsManager().GetUnlockedTurrets();
    std::vector<Reward> shares;
    // The empty test comes first because GetRandom needs something to pick from. With fewer than
    // three unlocked kinds there are fewer shares, and with none the result is empty.
    while (!turrets.empty() && shares.size() < MostTurretsInADraw) {
        shares.push_back({.Type = ERewardType::TurretBlueprint, .Turret = GetRandom(turrets)});
        std::erase(turrets, shares.back().Turret);
    }

    const int count = static_cast<int>(shares.size());
    // With no shares this loop has no pass, so there is no division by zero. An amount of 10 over
    // three kinds gives 3 each, and the remainder of 1 makes it 4, 3, 3. An amount of 2 gives 2,
    // 0, 0, and AddTo later drops the zeros.
    for (Reward& share : shares) share.Amount = amount / count;
    if (count > 0) shares[0].Amount += amount % count;
    return shares;
}

void AddTo(std::vector<Reward>& payout, const Reward& reward) {
    if (reward.HasAmount() && reward.Amount == 0) return;

    const auto same = std::ranges::find_if(payout, [&](const Reward& each) { return each.IsSame(reward); });
    // Items and chips must stay apart because Receive passes on only their ID and rarity, not an
    // amount: two merged into one line would be granted once.
    if (same == payout.end() || reward.IsInventoryItem() || reward.IsChip()) {
        payout.push_back(reward.Clone());
    } else {
        AddSaturating(same->Amount, reward.Amount);
    }
}

}  // namespace

std::vector<Reward> ConvertRewards(const std::vector<Reward>& rewards) {
    SavesManager& save = Global::SavesManager();
    // The cursors are local copies that start at the counts already received. They advance across
    // the whole payout, so two random entries in it don't get the same scripted drop, while the
    // save itself stays as it was.
    int itemCursor = save.InventoryData().ReceivedItems();
    int blueprintCursor = save.InventoryBlueprintsData().ReceivedBlueprints();
    int chipCursor = save.ChipsData().ReceivedChips();

    std::vector<Reward> payout;
    for (const Reward& reward : rewards) {
        // Dropped before anything is drawn for it, so that it spends no draw.
        if (reward.HasAmount() && reward.Amount == 0) continue;
        // Calls draw once per unit, so an amount of 3 makes three separate draws. The draw lambdas
        // hold the cursors by reference, which carries each advance to the next draw. A negative
        // amount draws nothing.
        const auto drawEach = [&](auto draw) {
            for (int i = 0; i < reward.Amount; ++i) AddTo(payout, draw());
        };
        switch (reward.Type) {
            case ERewardType::Currency:
            case ERewardType::Experience:
            case ERewardType::InventoryItem:
            case ERewardType::InventoryBlueprint:
            case ERewardType::TurretBlueprint:
            case ERewardType::Chip: AddTo(payout, reward); break;
            case ERewardType::RandomInventoryItem:
                drawEach([&] { return GetRandomInventoryItem(reward.Rarity, itemCursor); });
                break;
            case ERewardType::RandomInventoryBlueprint:
                drawEach([&] { return GetRandomInventoryBlueprint(blueprintCursor); });
                break;
            case ERewardType::RandomChip:
                drawEach([&] { return GetRandomChip(reward.ChipRarity, chipCursor); });
                break;
            case ERewardType::RandomTurretBlueprint:
                // The amount is split among kinds rather than drawn unit by unit, and shares of a
                // kind already in the payout are added to its line.
                for (const Reward& share : GetRandomTurretBlueprint(reward.Amount)) AddTo(payout, share);
                break;
        }
    }
    return payout;
}

void Receive(const std::vector<Reward>& rewards) {
    for (const Reward& reward : rewards) Receive(reward);
}

void Receive(const Reward& reward) {
    switch (reward.Type) {
        case ERewardType::Currency: Add(reward.Currency, reward.Amount); break;
        case ERewardType::Experience:
            Global::SavesManager().PlayerProfileData().AddExperience(reward.Amount);
            break;
        case ERewardType::InventoryItem:
            Global::InventoryManager().Receive(reward.InventoryItem->ID(), reward.Rarity);
            break;
        case ERewardType::InventoryBlueprint:
            Global::InventoryManager().AddBlueprints(reward.InventoryBlueprint, reward.Amount);
            break;
        case ERewardType::TurretBlueprint:
            Global::TurretsManager().AddBlueprints(*reward.Turret, reward.Amount);
            break;
        case ERewardType::Chip: Global::ChipsManager().Receive(reward.Chip->ID(), reward.ChipRarity); break;
        default: break;
    }
}

std::vector<Reward> ConvertAndReceive(const std::vector<Reward>& rewards) {
    // Converted once, and the same list is both granted and returned. A second conversion would
    // draw again and could show something else than was granted.
    std::vector<Reward> converted = ConvertRewards(rewards);
    Receive(converted);
    return converted;
}

}  // namespace Kelvarn::inline Rewards::inline RewardExtensions
