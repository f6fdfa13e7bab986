/*
 * Holds the key and the three ad unit names that the ad service needs, as one settings asset.
 * Describe binds each text to its field name, and the accessors give out read-only references,
 * which last as long as the asset does.
 */
#pragma once

#include "GameAssets/Scripts/Common/ParametersAsset.h"

namespace Kelvarn::inline Ads {

/// The game's account with the ad service.
class AdsParameters final : public ParametersAsset<AdsParameters> {
public:
    void Describe(Fields& fields) override {
        fields("sdkKey", sdkKey);
        fields("androidRewardedVideoAdUnit", androidRewardedVideoAdUnit);
        fields("androidInterstitialVideoAdUnit", androidInterstitialVideoAdUnit);
        fields("androidBannerAdUnit", androidBannerAdUnit);
    }

    const std::string& SdkKey() const { return sdkKey; }
    // The accessors leave the platform out of their names, though the unit they return is the
    // Android one.
    const std::string& RewardedVideoAdUnit() const { return androidRewardedVideoAdUnit; }
    const std::string& InterstitialVideoAdUnit() const { return androidInterstitialVideoAdUnit; }
    const std::string& BannerAdUnit() const { return androidBannerAdUnit; }

private:
    std::string sdkKey;
    std::string androidRewardedVideoAdUnit;
    std::string androidInterstitialVideoAdUnit;
    std::string androidBannerAdUnit;
};

}  // namespace Kelvarn::inline Ads
