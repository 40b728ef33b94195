#pragma once
// How the application was opened or brought back: by a link (an app link of the launch
// intent, or a deferred deep link of the attribution service) or by a notification tap.

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/util/Any.h"

namespace Framework {

enum class LaunchSource : std::int32_t { AppResume = 0, Notif = 1 };

class AppLaunchEvent {
public:
    using UntypedDictionary = std::vector<std::pair<Any, Any>>;

    bool isConsumed = false;
    LaunchSource source = LaunchSource::AppResume;
    std::optional<std::string> id;
    std::string url;
    std::map<std::string, std::string> additionalParams;

    AppLaunchEvent() = default;
    explicit AppLaunchEvent(std::string _url) : url(std::move(_url)) {}
    // Keys and values that are texts stay as they are; any other becomes its JSON text (an
    // absent value "null").
    AppLaunchEvent(std::optional<std::string> _id, std::string _url, const UntypedDictionary* _additionalParams);

    // Extra values, else whether the URL has a query.
    bool HasParameters() const;
    // The extra values, then the URL's query parameters (which win on the same name).
    std::map<std::string, std::string> GetParameters() const;
    // "Notif - url - k=v, k2=v2" (parts left out when empty).
    std::string ToString() const;
};

}  // namespace Framework
