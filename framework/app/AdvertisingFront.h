#pragma once
// The advertising front: how libraries below the advertisement manager (framework/app/ads,
// above the start-up) ask for an ad. The manager installs itself behind the front when it
// registers its module; with nothing installed every call does nothing.
//
//   Framework::AdvertisingFront::ShowRewardedVideo("", nullptr, 0);
//
// Main thread only.

#include <functional>
#include <string>

#include "framework/app/IAdvertisementAdapter.h"

namespace Framework {

class AdvertisingFront {
public:
    using OnEnd = std::function<void(AdVideoResult)>;
    // What the installed manager does for each call; every member empty until one is installed.
    struct Manager {
        std::function<void(const std::string& placementId, OnEnd onEnd, float timeout)> ShowRewardedVideo;
        std::function<void(const std::string& placementId, OnEnd onEnd, float timeout)> ShowInterstitial;
        std::function<void(const std::string& placementId)> ShowOfferWall;
    };
    static inline Manager Installed;

    static void ShowRewardedVideo(const std::string& placementId, OnEnd onEnd, float timeout) {
        if (Installed.ShowRewardedVideo) Installed.ShowRewardedVideo(placementId, std::move(onEnd), timeout);
    }
    static void ShowInterstitial(const std::string& placementId, OnEnd onEnd, float timeout) {
        if (Installed.ShowInterstitial) Installed.ShowInterstitial(placementId, std::move(onEnd), timeout);
    }
    static void ShowOfferWall(const std::string& placementId) {
        if (Installed.ShowOfferWall) Installed.ShowOfferWall(placementId);
    }
};

}  // namespace Framework
