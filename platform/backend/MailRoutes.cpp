/*
 * Keeps each mail as its own store entry and hands it over once. Adding checks the body, draws a
 * number from a counter shared by all mailboxes and stores the entry under the mailbox's prefix.
 * Popping collects the entries under the caller's prefix and deletes them as it goes. Both routes
 * share one mutex, and the ids have a fixed width so that text order of the keys is order of
 * arrival.
 */
#include "platform/backend/MailRoutes.h"

#include <cstdio>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "platform/backend/BackendServer.h"
#include "platform/base/Clock.h"
#include "platform/base/Culture.h"

namespace Backend {

namespace {

using nlohmann::json;

// The closing slash keeps "ann" from matching the keys of "anna", and a mailbox named "next" from
// matching the counter at "mail/next".
std::string MailboxPrefix(const std::string& mailbox) { return "mail/" + mailbox + "/"; }

bool NonEmptyText(const json& body, const char* key) {
    const auto found = body.find(key);
    // The type test must come before get_ref, which throws when the value is not a string.
    return found != body.end() && found->is_string() && !found->get_ref<const std::string&>().empty();
}

// A mailbox id that keeps to its own store keys.
bool UsableMailbox(const std::string& mailbox) { return !mailbox.empty() && mailbox.find('/') == std::string::npos; }

// The next entry id, counted in the store.
std::string NextEntryId(Store& store) {
    // The caller must hold the mail lock, or two mails could draw the same number. Without a
    // stored counter the first number is 1.
    const long next = std::stol(store.Get("mail/next").value_or("0")) + 1;
    store.Put("mail/next", std::to_string(next));
    char id[32];
    // Padding to ten digits makes "m0000000009" sort before "m0000000010"; unpadded, 10 would come
    // before 9.
    std::snprintf(id, sizeof id, "m%010ld", next);
    return id;
}

}  // namespace

void AddMailRoutes(BackendServer& server) {
    // One lock over the numbering and over each pop's read and removal.
    auto lock = std::make_shared<std::mutex>();
    server.Route("POST", "/api/mail/add", [lock](const Call& call) {
        const json& body = call.body;
        // The order matters: the const lookups and get calls further on need the members proved
        // present and of text type first. The payload may be empty, so it is tested apart from the
        // other two.
        if (!body.is_object() || !NonEmptyText(body, "mailboxId") || !NonEmptyText(body, "kind") ||
            !body.contains("payload") || !body["payload"].is_string() ||
            !UsableMailbox(body["mailboxId"].get<std::string>()))
            return Reply::Status(400);
        std::lock_guard guard(*lock);
        // Drawn after the checks, so a refused body uses up no number.
        json entry = {{"entryId", NextEntryId(call.store)},
                      {"mailboxId", body["mailboxId"]},
                      {"kind", body["kind"]},
                      {"time", Base::Clock::UtcNow().ToString("o", Base::Culture::Invariant())},
                      {"payload", body["payload"]}};
        call.store.Put(MailboxPrefix(body["mailboxId"].get<std::string>()) + entry["entryId"].get<std::string>(),
                       entry.dump());
        return Reply::Envelope(entry);
    });
    server.Route("GET", "/api/mail/pop", [lock](const Call& call) {
        const std::string& mailbox = call.caller;
        // The mailbox is the caller's own id, never one from the request; without a caller it is
        // empty and refused here.
        if (!UsableMailbox(mailbox)) return Reply::Status(400);
        std::lock_guard guard(*lock);
        json entries = json::array();
        for (const std::string& key : call.store.Keys(MailboxPrefix(mailbox))) {
            // Parsed back so that the answer holds objects, not quoted JSON. The delete comes
            // after the parse, so a mail whose text fails to parse stays in the store.
            if (const std::optional<std::string> stored = call.store.Get(key)) entries.push_back(json::parse(*stored));
            call.store.Delete(key);
        }
        // With no mail waiting, "entries" is an empty list, since it began as an array.
        return Reply::Json({{"name", mailbox}, {"entries", std::move(entries)}});
    });
}

}  // namespace Backend
