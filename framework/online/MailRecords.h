#pragma once
// The mail service's records and their JSON form: the framework's shared settings
// (JsonUtils: null and default members left out), keys in the order of the fields, dates as
// ISO 8601 text, bytes as Base64 strings. An entry without id and time:
//     {"mailboxId":"p2","kind":"Gift","payload":"aGk="}
// Reading: absent and null members keep their defaults, other members are ignored; a member
// of the wrong kind, a date that is not ISO 8601 or a payload that is not Base64 makes the
// record unreadable.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "framework/util/JsonUtils.h"
#include "platform/base/DateTime.h"

namespace Framework::Online {

// One mail. JSON keys: "entryId", "mailboxId", "kind", "time", "payload".
struct MailEntry {
    // Given by the backend.
    std::optional<std::string> EntryId;
    // The receiver's profile id.
    std::string MailboxId;
    // Chosen by the sender.
    std::string Kind;
    std::optional<Base::DateTime> Time;
    // None is refused by a send; an empty payload is sent.
    std::optional<std::vector<std::uint8_t>> Payload;

    friend bool operator==(const MailEntry&, const MailEntry&) = default;
};

// The answer of a pop. JSON keys: "name", "entries" (none when the answer has no list).
struct MailPack {
    std::string Name;
    std::optional<std::vector<MailEntry>> Mails;
};

void to_json(Json& json, const MailEntry& entry);
void from_json(const Json& json, MailEntry& entry);
void to_json(Json& json, const MailPack& pack);
void from_json(const Json& json, MailPack& pack);

}  // namespace Framework::Online
