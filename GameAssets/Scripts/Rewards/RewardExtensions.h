#pragma once

#include "GameAssets/Scripts/Rewards/Reward.h"

namespace Kelvarn::inline Rewards::inline RewardExtensions {

/// Makes a payout concrete: draws what is random, drops what is empty and sums what is the same. Each item
/// and chip stays a line of its own. It changes nothing; what it returns is what to grant and to show.
std::vector<Reward> ConvertRewards(const std::vector<Reward>& rewards);

/// Grants what ConvertRewards returned. A reward that is still random grants nothing.
void Receive(const std::vector<Reward>& rewards);
void Receive(const Reward& reward);

/// Both in one. Returns what was granted.
std::vector<Reward> ConvertAndReceive(const std::vector<Reward>& rewards);

}  // namespace Kelvarn::inline Rewards::inline RewardExtensions
