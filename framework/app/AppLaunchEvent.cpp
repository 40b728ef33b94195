/*
 * Builds launch events and reads them back as one flat string map. Untyped extra values become
 * text on construction, while URL parameters are parsed anew on each read, so a later change of
 * url shows in the results.
 */
#include "framework/app/AppLaunchEvent.h"

#include "core/util/JsonText.h"
#include "framework/app/LaunchArgumentHelper.h"

namespace Framework {

namespace {
// A text stays as it is; anything else becomes its JSON text.
std::string TextOf(const Any& value) {
    if (auto text = value.TryGet<std::string>()) return *text;
    if (!value.Type()) return "null";
    if (auto flag = value.TryGet<bool>()) return *flag ? "true" : "false";
    const std::string text = value.ToString();
    // Judged by its characters alone: "-1.5e3" stays bare, while "1,5" gets quotes.
    const bool number = !text.empty() && text.find_first_not_of("+-0123456789.eE") == std::string::npos;
    if (number) return text;
    std::string quoted;
    AppendJsonString(quoted, text);
    return quoted;
}
}  // namespace

AppLaunchEvent::AppLaunchEvent(std::optional<std::string> _id, std::string _url, const UntypedDictionary* _additionalParams)
    : AppLaunchEvent(std::move(_url)) {
    id = std::move(_id);
    if (_additionalParams == nullptr) return;
    // Keys are converted too, so the number 1 and the text "1" share an entry, and the later pair
    // wins.
    for (const auto& [key, value] : *_additionalParams) additionalParams[TextOf(key)] = TextOf(value);
}

bool AppLaunchEvent::HasParameters() const {
    if (!additionalParams.empty()) return true;
    return LaunchArgumentHelper::HasUrlParameters(url);
}

std::map<std::string, std::string> AppLaunchEvent::GetParameters() const {
    std::map<std::string, std::string> result = additionalParams;
    if (auto query = LaunchArgumentHelper::GetParametersFromUrl(url))
        for (auto& [key, value] : *query) result[key] = value;
    return result;
}

std::string AppLaunchEvent::ToString() const {
    std::string text = source == LaunchSource::Notif ? "Notif" : "AppResume";
    if (!url.empty()) text += " - " + url;
    if (!additionalParams.empty()) {
        text += " - ";
        bool first = true;
        // The map yields its keys in sorted order, not in the order they were supplied.
        for (const auto& [key, value] : additionalParams) {
            if (!first) text += ", ";
            first = false;
            text += key + "=" + value;
        }
    }
    return text;
}

}  // namespace Framework
