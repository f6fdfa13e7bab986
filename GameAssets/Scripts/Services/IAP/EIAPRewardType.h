#pragma once

namespace Kelvarn::inline Integrations::inline IAP {

/// What a product is bought for: rewards, or an end to videos.
enum class EIAPRewardType { Reward, NoAds };

}  // namespace Kelvarn::inline Integrations::inline IAP
