/*
 * Turns the command words into an AccountOptions in one pass over flags and their values, then
 * checks the required flags after the loop, so flags may come in any order. The first problem ends
 * the parse with its reason in `error`. The usage text takes its default seconds from the same
 * struct the parser fills.
 */
#include "apps/account/AccountOptions.h"

#include <charconv>
#include <set>
#include <string>

namespace AccountApp {

std::string AccountUsage() {
    return "Usage: cellblock-account --backend HOST:PORT --ca FILE --data DIR [--seconds N]\n"
           "  Starts the player's account as the game does, logs in against the backend, saves,\n"
           "  waits for the cloud save and prints the profile id, the linked identities and the\n"
           "  cloud-save status (log lines go to standard error).\n"
           "  --backend HOST:PORT  the backend (https), e.g. the address cellblock-backend prints\n"
           "  --ca FILE            the certificate the backend's is checked with\n"
           "                       (the file of cellblock-backend --cert-out)\n"
           "  --data DIR           the player's saves and preferences, kept between runs\n"
           "  --seconds N          how long the login, and then the cloud save at quit, may each\n"
           "                       take (default " +
           std::to_string(AccountOptions{}.seconds) +
           ")\n"
           "  The device's account is the machine's (its id is /etc/machine-id, else the host\n"
           "  name): a fresh --data folder on the same machine finds the same account.\n";
}

std::optional<AccountOptions> ParseAccountOptions(const std::vector<std::string>& arguments, std::string& error) {
    AccountOptions options;
    std::set<std::string> seen;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& flag = arguments[i];
        // --help ends the parse at once, so no required flag is needed and later words go unread;
        // a bad word before it still fails.
        if (flag == "--help") {
            options.help = true;
            return options;
        }
        if (flag != "--backend" && flag != "--ca" && flag != "--data" && flag != "--seconds") {
            error = "unknown flag " + flag;
            return std::nullopt;
        }
        // The set refuses a flag it already holds, and later tells which required flags came.
        if (!seen.insert(flag).second) {
            error = flag + " given twice";
            return std::nullopt;
        }
        if (i + 1 >= arguments.size() || arguments[i + 1].empty()) {
            error = flag + " needs a value";
            return std::nullopt;
        }
        // Stepping `i` here keeps the value from being read as a flag: in "--ca --help" the file
        // name is "--help".
        const std::string& value = arguments[++i];
        if (flag == "--backend") {
            options.backend = value;
        } else if (flag == "--ca") {
            options.ca = value;
        } else if (flag == "--data") {
            options.data = value;
        } else {
            int seconds = -1;
            // from_chars stops at the first character that is no digit: "20s" gives 20 with `end`
            // before the s, so a text passes only when it is used up. "0" and a number too large
            // for int fail too.
            const auto [end, failure] = std::from_chars(value.data(), value.data() + value.size(), seconds);
            if (failure != std::errc() || end != value.data() + value.size() || seconds < 1) {
                error = "--seconds needs a whole number of 1 or more";
                return std::nullopt;
            }
            options.seconds = seconds;
        }
    }
    for (const char* required : {"--backend", "--ca", "--data"}) {
        if (!seen.count(required)) {
            error = std::string(required) + " is required";
            return std::nullopt;
        }
    }
    // Only a colon is looked for; host and port are not parsed here.
    if (options.backend.find(':') == std::string::npos) {
        error = "--backend needs HOST:PORT";
        return std::nullopt;
    }
    return options;
}

}  // namespace AccountApp
