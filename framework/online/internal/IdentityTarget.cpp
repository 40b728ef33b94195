/*
 * Decides whether an address may be given identity headers by parsing its authority and comparing
 * the host with the configured hosts and domains. IsIdentityTarget cuts the authority out of the
 * address, ParseAuthority splits it into host and port, and SameHost and UnderDomain do the
 * comparing. Text that does not parse is refused, so a doubtful address counts as no target.
 */
#include "framework/online/internal/IdentityTarget.h"

#include <cctype>
#include <optional>
#include <string>

#include "framework/online/OnlineSettings.h"
#include "platform/base/Culture.h"

namespace Framework::Online::Internal {

namespace {

struct Authority {
    std::string host;  // lower case
    std::string port;  // empty when not given
};

std::string Lower(std::string_view text) { return Base::Culture::Invariant().ToLower(text); }

// Host names of letters, digits, '-' and '.', or a bracketed IPv6 address; anything else
// (user information, escapes, backslashes) gives none.
std::optional<Authority> ParseAuthority(std::string_view authority) {
    Authority out;
    std::string_view host = authority;
    if (!authority.empty() && authority.front() == '[') {
        const std::size_t close = authority.find(']');
        if (close == std::string_view::npos) return std::nullopt;
        // The brackets stay part of the host: "[::1]:8443" gives host "[::1]" and port "8443".
        host = authority.substr(0, close + 1);
        const std::string_view rest = authority.substr(close + 1);
        if (!rest.empty()) {
            if (rest.front() != ':') return std::nullopt;
            out.port = std::string(rest.substr(1));
        }
    } else {
        // The first colon divides, so "user:pw@host" yields the port "pw@host", which the digit
        // check below refuses; "user@host" already fails on the '@'.
        const std::size_t colon = authority.find(':');
        if (colon != std::string_view::npos) {
            host = authority.substr(0, colon);
            out.port = std::string(authority.substr(colon + 1));
        }
        for (const char c : host)
            if (!std::isalnum(static_cast<unsigned char>(c)) && c != '-' && c != '.') return std::nullopt;
    }
    for (const char c : out.port)
        if (!std::isdigit(static_cast<unsigned char>(c))) return std::nullopt;
    if (host.empty()) return std::nullopt;
    out.host = Lower(host);
    return out;
}

// A configured "api.example.com:8443" matches only addresses naming port 8443, while one without a
// port matches the host on whatever port the address names.
bool SameHost(const Authority& target, std::string_view configured) {
    if (configured.empty()) return false;
    const std::optional<Authority> host = ParseAuthority(configured);
    if (!host || host->host != target.host) return false;
    // A configured port must be the address's port (443 when the address names none).
    return host->port.empty() || host->port == (target.port.empty() ? "443" : target.port);
}

bool UnderDomain(const std::string& host, std::string_view marker) {
    while (!marker.empty() && marker.front() == '.') marker.remove_prefix(1);
    // An empty marker, or one of dots only, must match nothing.
    if (marker.empty()) return false;
    const std::string domain = Lower(marker);
    if (host == domain) return true;
    // For the domain "example.com", "api.example.com" has '.' at index 3 and passes;
    // "badexample.com" has 'd' at index 2 and fails.
    return host.size() > domain.size() && host.ends_with(domain) && host[host.size() - domain.size() - 1] == '.';
}

}  // namespace

bool IsIdentityTarget(std::string_view url) {
    const std::size_t schemeEnd = url.find("://");
    if (schemeEnd == std::string_view::npos || Lower(url.substr(0, schemeEnd)) != "https") return false;
    const std::string_view rest = url.substr(schemeEnd + 3);
    // Without a '/', '?' or '#' the search gives npos and the whole rest is the authority.
    const std::string_view authorityText = rest.substr(0, rest.find_first_of("/?#"));
    const std::optional<Authority> authority = ParseAuthority(authorityText);
    if (!authority) return false;
    for (const std::string* host : {&OnlineSettings::MetaApiHost, &OnlineSettings::FunctionsHost,
                                    &OnlineSettings::FunctionsHostProxy, &OnlineSettings::FunctionHostPath})
        if (SameHost(*authority, *host)) return true;
    for (const std::string& marker : OnlineSettings::DomainMarkers)
        if (UnderDomain(authority->host, marker)) return true;
    return false;
}

}  // namespace Framework::Online::Internal
