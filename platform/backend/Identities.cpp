/*
 * Keeps the API tokens that logins issue and answers whether a token or player id is known.
 * KeepIssuedToken writes a mark of time and sequence for each token, then trims the profile's
 * marks by age and by number. IsIssuedToken reads the same mark back and applies the same lifetime
 * test, so a token stops counting once it has expired, even before a later login deletes its mark.
 */
#include "platform/backend/Identities.h"

#include <algorithm>
#include <atomic>
#include <charconv>
#include <optional>
#include <utility>
#include <vector>

#include "platform/backend/Store.h"
#include "platform/base/Clock.h"

namespace Backend {

namespace {

// The closing slash keeps profiles apart: without it the prefix for "profile-1" would also begin
// the keys of "profile-10".
std::string IssuedPrefix(const std::string& profileId) { return "auth/api-issued/" + profileId + "/"; }

// When and in which order a token was issued: "<unix ms>/<sequence>".
struct Issue {
    std::int64_t ms = 0;
    std::uint64_t sequence = 0;
};

// The sequence orders tokens issued within the same millisecond, which the time alone could not.
std::string IssueText(std::int64_t ms) {
    static std::atomic<std::uint64_t> issued{0};
    return std::to_string(ms) + "/" + std::to_string(++issued);
}

// Takes the whole text or nothing: "5000/3" gives ms 5000 and sequence 3, while "5000", "5000/"
// and "5000/3x" give none.
std::optional<Issue> ReadIssue(const std::string& text) {
    Issue issue;
    const char* end = text.data() + text.size();
    const auto [slash, timeError] = std::from_chars(text.data(), end, issue.ms);
    if (timeError != std::errc() || slash == end || *slash != '/') return std::nullopt;
    const auto [last, sequenceError] = std::from_chars(slash + 1, end, issue.sequence);
    if (sequenceError != std::errc() || last != end) return std::nullopt;
    return issue;
}

// The end is exclusive: with a lifetime of 24 hours (86400000 ms), a token issued at 1000 is live
// at 86400999 and no longer at 86401000.
bool Live(const TokenRules& rules, const Issue& issue, std::int64_t now) {
    return now < issue.ms + std::chrono::duration_cast<std::chrono::milliseconds>(rules.lifetime).count();
}

}  // namespace

std::int64_t TokenRules::NowMs() const { return clock ? clock() : Base::Clock::UtcNowMs(); }

std::int64_t TokenRules::ExpiryOfNewToken() const {
    return NowMs() + std::chrono::duration_cast<std::chrono::milliseconds>(lifetime).count();
}

std::string AccountTokenKey(const std::string& profileId) { return "auth/account/" + profileId; }

std::string ApiTokenKey(const std::string& profileId) { return "auth/api/" + profileId; }

void KeepIssuedToken(Store& store, const TokenRules& rules, const std::string& profileId, const std::string& apiToken) {
    const std::int64_t now = rules.NowMs();
    store.Put(ApiTokenKey(profileId), apiToken);
    // Written before the marks are listed below, so the new token counts towards the bound.
    store.Put(IssuedPrefix(profileId) + apiToken, IssueText(now));
    // The profile's live tokens, oldest first; the expired (and unreadable) ones go.
    std::vector<std::pair<Issue, std::string>> live;
    for (const std::string& key : store.Keys(IssuedPrefix(profileId))) {
        const std::optional<std::string> text = store.Get(key);
        const std::optional<Issue> issue = text ? ReadIssue(*text) : std::nullopt;
        if (issue && Live(rules, *issue, now))
            live.emplace_back(*issue, key);
        else
            store.Delete(key);
    }
    std::sort(live.begin(), live.end(), [](const auto& a, const auto& b) {
        return a.first.ms != b.first.ms ? a.first.ms < b.first.ms : a.first.sequence < b.first.sequence;
    });
    const std::size_t kept = std::max<std::size_t>(rules.maxPerProfile, 1);  // the new one stays
    // With 12 live tokens and a bound of 10, indexes 0 and 1 go. Adding to i, rather than
    // subtracting from the unsigned size, avoids wrapping round when fewer than the bound are
    // live.
    for (std::size_t i = 0; i + kept < live.size(); ++i) store.Delete(live[i].second);
}

bool IsIssuedToken(const Store& store, const TokenRules& rules, const std::string& profileId, const std::string& apiToken) {
    if (profileId.empty() || apiToken.empty()) return false;
    const std::optional<std::string> text = store.Get(IssuedPrefix(profileId) + apiToken);
    const std::optional<Issue> issue = text ? ReadIssue(*text) : std::nullopt;
    return issue && Live(rules, *issue, rules.NowMs());
}

bool IsKnownPlayer(const Store& store, const std::string& id) {
    return !id.empty() && (store.Get(AccountTokenKey(id)) || store.Get(ApiTokenKey(id)));
}

}  // namespace Backend
