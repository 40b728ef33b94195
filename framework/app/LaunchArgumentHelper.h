#pragma once
// What the launch intent carries (a named extra, the data URI), the query part of links
// taken apart and built, and the links of the application's own scheme and the
// attribution service's tracking links. No state; no percent-encoding or decoding anywhere
// (exact, case-sensitive text) except EncodeDeepLinkForWeb.

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/util/Any.h"

namespace Framework {

class LaunchArgumentHelper {
public:
    // An untyped dictionary in its key order.
    using UntypedDictionary = std::vector<std::pair<Any, Any>>;

    // Whether the launch intent's extras hold the key; false on any failure on the way (no
    // activity, intent or extras, an error on the Android side). The value is never read.
    static bool GetLaunchArgument(const std::string& argumentName);
    // The launch intent's data URI as text; none without one or on any failure.
    static std::optional<std::string> GetAppLinkUrl();
    // The package identifier followed by "://".
    static std::string DefaultAppLinkUrl();

    // True when the url has a "?" and the first one is not its last character.
    static bool HasUrlParameters(const std::optional<std::string>& url);
    // None for a missing or empty url; empty without "?"; else the pieces after the LAST
    // "?" split at "&", each with a "=" giving key (before the first "=") and value (the
    // rest); pieces without "=" skipped; a later key replaces an earlier one.
    static std::optional<std::map<std::string, std::string>> GetParametersFromUrl(
        const std::optional<std::string>& url);
    // "?k=v&k2=v2" in the dictionary's order (texts of keys and values); empty for none.
    static std::string GetQueryFromParameters(const UntypedDictionary* dict);
    // The array read as name, value...; a last unpaired element ignored; empty for none or
    // fewer than two elements.
    static std::string GetQueryFromParameters(const std::vector<std::string>* parameters);

    static std::string CreateAppDeepLink(const std::string& param1, const std::string& value1);
    static std::string CreateAppDeepLink(const std::string& param1, const std::string& value1,
                                         const std::string& param2, const std::string& value2);

    // The tracker address for a campaign: the default tracker address and the campaign as
    // its path without a universal link (configuration), else "https://{link}?adjust_t={id}".
    static std::string CreateAdjustUrl(const std::string& adjustCampaignId);
    static std::string CreateAdjustDeepLink(const std::string& adjustCampaignId, const std::string& deepLink);
    static std::string CreateAdjustToAppDeepLink(const std::string& adjustCampaignId, const std::string& param1,
                                                 const std::string& value1);
    static std::string CreateAdjustToAppDeepLink(const std::string& adjustCampaignId, const std::string& param1,
                                                 const std::string& value1, const std::string& param2,
                                                 const std::string& value2);
    // Replaces, in this order, ":" "/" "?" "&" "=" by their percent forms; "%" stays.
    static std::string EncodeDeepLinkForWeb(std::string url);

    // The attribution service's default tracker address (an https address ending in "/"), a
    // setting. Default "https://app.adjust.com/".
    static std::string DefaultTrackerAddress();
    static void SetDefaultTrackerAddress(std::string address);
};

}  // namespace Framework
