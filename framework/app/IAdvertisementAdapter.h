#pragma once
// What an ad network must offer the advertisement manager (framework/app/ads): readiness and
// showing of interstitials, rewarded videos and the offer wall, banners, and closing the ad
// that is up. Each show ends with a report to the manager (OnInterstitialFinished,
// OnRewardedVideoFinished, OnOfferWallFinished, OnBannerShown), on the main thread. No
// adapter is part of this program.

#include <cstdint>
#include <string>

namespace Framework {

enum class AdVideoResult : std::int32_t { NotSupported = 0, NotInitialized = 1, NotAvailable = 2, Failed = 3, Skipped = 4, Finished = 5 };
enum class BannerSize : std::int32_t { AUTO = 0, SIZE_320x50 = 1, SIZE_728x90 = 2 };
enum class BannerPosition : std::int32_t { TOP = 0, BOTTOM = 1, TOP_LEFT = 2, TOP_RIGHT = 3, BOTTOM_LEFT = 4, BOTTOM_RIGHT = 5 };

const char* AdVideoResultName(AdVideoResult result);

class IAdvertisementAdapter {
public:
    virtual ~IAdvertisementAdapter() = default;
    virtual bool CanShowInterstitial(const std::string& placementId) = 0;
    virtual void ShowInterstitial(const std::string& placementId) = 0;
    virtual bool CanShowRewardedVideo(const std::string& placementId) = 0;
    virtual void ShowRewardedVideo(const std::string& placementId) = 0;
    virtual bool CanShowOfferWall(const std::string& placementId) = 0;
    virtual void ShowOfferWall(const std::string& placementId) = 0;
    virtual bool CanShowBanner() = 0;
    virtual void PreloadBanner(BannerSize size, BannerPosition position) = 0;
    virtual void ShowBanner(BannerSize size, BannerPosition position) = 0;
    virtual void HideBanner() = 0;
    // Closes the ad that is up now, without a report.
    virtual void ForceCloseAd() = 0;
};

inline const char* AdVideoResultName(AdVideoResult result) {
    switch (result) {
        case AdVideoResult::NotSupported: return "NotSupported";
        case AdVideoResult::NotInitialized: return "NotInitialized";
        case AdVideoResult::NotAvailable: return "NotAvailable";
        case AdVideoResult::Failed: return "Failed";
        case AdVideoResult::Skipped: return "Skipped";
        case AdVideoResult::Finished: return "Finished";
    }
    return "Unknown";
}

}  // namespace Framework
