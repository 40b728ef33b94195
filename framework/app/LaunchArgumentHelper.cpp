/*
 * Reads what the launch intent carries and converts between links and key/value pairs. Reading
 * goes through the current activity's intent, and Java exceptions end here as false or none.
 * Building rests on one private helper that picks the separator from the text so far, so the same
 * helper starts a bare query and extends a finished address. The tracking links combine both: a
 * campaign address, the pairs in plain form, then the application's own link encoded as one
 * parameter. The tracker address is the one value kept between calls.
 */
#include "framework/app/LaunchArgumentHelper.h"

#include "framework/app/SystemCore.h"
#include "platform/engine/Application.h"
#include "platform/engine/android/AndroidJava.h"

namespace Framework {

namespace {
using Engine::Android::AsObject;
using Engine::Android::JavaObject;

// Held in a function so that it is constructed on first use, whatever the initialization order of
// other files. The reference lets the setter write to the same string that the link builders read.
std::string& TrackerAddress() {
    static std::string value = "https://app.adjust.com/";
    return value;
}

// Null when there is no activity. Java exceptions are not caught here; both callers run this
// inside their try blocks.
std::shared_ptr<JavaObject> LaunchIntent() {
    auto activity = Engine::Android::CurrentActivity();
    if (!activity) return nullptr;
    return AsObject(activity->Call("getIntent"));
}

// Appends a pair, introduced by "?" when the address has none yet, else by "&".
void AppendPair(std::string& address, const std::string& name, const std::string& value) {
    // The whole text is searched, so pairs can be appended blindly: empty text with item=3 becomes
    // "?item=3", then n=1 makes it "?item=3&n=1". An address that already holds "?adjust_t="
    // continues with "&".
    address += address.find('?') == std::string::npos ? "?" : "&";
    address += name + "=" + value;
}

// Builds a new string in one pass, so inserted text is never scanned again for the character being
// replaced.
void ReplaceAll(std::string& text, char from, const char* to) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        if (c == from) out += to;
        else out += c;
    }
    text = std::move(out);
}
}  // namespace

bool LaunchArgumentHelper::GetLaunchArgument(const std::string& argumentName) {
    try {
        auto intent = LaunchIntent();
        if (!intent) return false;
        auto extras = AsObject(intent->Call("getExtras"));
        if (!extras) return false;
        auto found = extras->Call("containsKey", {argumentName});
        // The call's result is a variant; anything other than a bool counts as not found.
        auto flag = std::get_if<bool>(&found);
        return flag != nullptr && *flag;
    } catch (const Engine::Android::AndroidJavaException&) {
        return false;
    }
}

std::optional<std::string> LaunchArgumentHelper::GetAppLinkUrl() {
    try {
        auto intent = LaunchIntent();
        if (!intent) return std::nullopt;
        auto uri = AsObject(intent->Call("getData"));
        if (!uri) return std::nullopt;
        auto text = uri->Call("toString");
        if (auto s = std::get_if<std::string>(&text)) return *s;
        return std::nullopt;
    } catch (const Engine::Android::AndroidJavaException&) {
        return std::nullopt;
    }
}

std::string LaunchArgumentHelper::DefaultAppLinkUrl() { return Engine::Application::identifier() + "://"; }

bool LaunchArgumentHelper::HasUrlParameters(const std::optional<std::string>& url) {
    if (!url) return false;
    auto q = url->find('?');
    // For "a?" q is 1 and the size 2, so the answer is false; "a?b" gives true.
    return q != std::string::npos && q + 1 < url->size();
}

std::optional<std::map<std::string, std::string>> LaunchArgumentHelper::GetParametersFromUrl(
    const std::optional<std::string>& url) {
    if (!url || url->empty()) return std::nullopt;
    std::map<std::string, std::string> result;
    // Only what follows the last "?" is parsed: "p?u=x?a=1" yields a=1 and no u.
    auto q = url->rfind('?');
    if (q == std::string::npos) return result;
    // The view points into the caller's string, which outlives the loop; keys and values are
    // copied into the map.
    std::string_view query(*url);
    query.remove_prefix(q + 1);
    // Traced on "a=1&b&c=2=3": a becomes "1", b has no "=" and is skipped, c becomes "2=3". On the
    // last piece amp is npos, so substr takes the rest and the loop ends after storing it.
    while (true) {
        auto amp = query.find('&');
        auto piece = query.substr(0, amp);
        auto eq = piece.find('=');
        if (eq != std::string_view::npos) result[std::string(piece.substr(0, eq))] = std::string(piece.substr(eq + 1));
        if (amp == std::string_view::npos) break;
        query.remove_prefix(amp + 1);
    }
    return result;
}

std::string LaunchArgumentHelper::GetQueryFromParameters(const UntypedDictionary* dict) {
    std::string query;
    if (dict == nullptr) return query;
    for (const auto& [key, value] : *dict) AppendPair(query, key.ToString(), value.ToString());
    return query;
}

std::string LaunchArgumentHelper::GetQueryFromParameters(const std::vector<std::string>* parameters) {
    std::string query;
    if (parameters == nullptr) return query;
    // Comparing i + 1 with the size keeps the unsigned arithmetic from wrapping on an empty list
    // and drops an unpaired tail: three elements give one pair.
    for (std::size_t i = 0; i + 1 < parameters->size(); i += 2) AppendPair(query, (*parameters)[i], (*parameters)[i + 1]);
    return query;
}

std::string LaunchArgumentHelper::CreateAppDeepLink(const std::string& param1, const std::string& value1) {
    std::vector<std::string> pairs{param1, value1};
    return DefaultAppLinkUrl() + GetQueryFromParameters(&pairs);
}

std::string LaunchArgumentHelper::CreateAppDeepLink(const std::string& param1, const std::string& value1,
                                                    const std::string& param2, const std::string& value2) {
    std::vector<std::string> pairs{param1, value1, param2, value2};
    return DefaultAppLinkUrl() + GetQueryFromParameters(&pairs);
}

std::string LaunchArgumentHelper::CreateAdjustUrl(const std::string& adjustCampaignId) {
    const auto& link = SystemCore::config().adjustUniversalLink;
    // The two forms differ for whatever is appended next: the tracker form normally has no "?"
    // yet, while the universal link already has one. The campaign is joined without a separator,
    // hence the tracker address must end in "/".
    if (link.empty()) return TrackerAddress() + adjustCampaignId;
    return "https://" + link + "?adjust_t=" + adjustCampaignId;
}

std::string LaunchArgumentHelper::CreateAdjustDeepLink(const std::string& adjustCampaignId,
                                                       const std::string& deepLink) {
    auto address = CreateAdjustUrl(adjustCampaignId);
    AppendPair(address, "adjust_deeplink", deepLink);
    return address;
}

std::string LaunchArgumentHelper::CreateAdjustToAppDeepLink(const std::string& adjustCampaignId,
                                                            const std::string& param1, const std::string& value1) {
    auto address = CreateAdjustUrl(adjustCampaignId);
    AppendPair(address, param1, value1);
    return address + "&adjust_deeplink=" + EncodeDeepLinkForWeb(CreateAppDeepLink(param1, value1));
}

std::string LaunchArgumentHelper::CreateAdjustToAppDeepLink(const std::string& adjustCampaignId,
                                                            const std::string& param1, const std::string& value1,
                                                            const std::string& param2, const std::string& value2) {
    auto address = CreateAdjustUrl(adjustCampaignId);
    AppendPair(address, param1, value1);
    AppendPair(address, param2, value2);
    return address + "&adjust_deeplink=" + EncodeDeepLinkForWeb(CreateAppDeepLink(param1, value1, param2, value2));
}

std::string LaunchArgumentHelper::EncodeDeepLinkForWeb(std::string url) {
    // No replacement text contains a character that a later step looks for, so the steps do not
    // disturb one another.
    ReplaceAll(url, ':', "%3A");
    ReplaceAll(url, '/', "%2F");
    ReplaceAll(url, '?', "%3F");
    ReplaceAll(url, '&', "%26");
    ReplaceAll(url, '=', "%3D");
    return url;
}

std::string LaunchArgumentHelper::DefaultTrackerAddress() { return TrackerAddress(); }
// Affects only links built afterwards; strings already returned are copies.
void LaunchArgumentHelper::SetDefaultTrackerAddress(std::string address) { TrackerAddress() = std::move(address); }

}  // namespace Framework
