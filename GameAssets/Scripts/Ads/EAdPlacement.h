#pragma once

namespace Kelvarn::inline Ads {

/// Where a video is offered. The ad service and the analytics get these names as text, so they must stay.
enum class EAdPlacement {
    ad_rewarded_refresh,
    ad_rewarded_free_coins,
    ad_rewarded_multiply_rewards,
    ad_rewarded_flip,
    ad_rewarded_quick_patrol,
    ad_rewarded_warrior_chest,
    ad_rewarded_glory_chest,
    ad_rewarded_reset_daily_tasks,
    ad_rewarded_free_energy,
    ad_rewarded_special_pack_daily,
    ad_rewarded_special_pack_weekly,
    ad_rewarded_special_pack_monthly,
};

}  // namespace Kelvarn::inline Ads
