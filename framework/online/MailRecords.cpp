/*
 * Converts mail entries and packs to and from JSON through the to_json and from_json hooks. The
 * writers fill in every key, using null for an absent optional. The readers first insist on an
 * object and then assign only the members they find, so the target's other fields keep what they
 * held. A pack is read item by item through the entry's reader, so one unreadable mail makes the
 * whole pack unreadable.
 */
#include "framework/online/MailRecords.h"

#include <utility>

#include "core/util/Base64.h"
#include "framework/util/IsoDateTime.h"
#include "framework/online/internal/JsonMember.h"
#include "framework/util/JsonException.h"

namespace Framework::Online {

namespace {

using Internal::Member;

void RequireMailObject(const Json& json) {
    if (!json.is_object()) throw JsonException("A mail record is not a JSON object: " + json.dump());
}

}  // namespace

void to_json(Json& json, const MailEntry& entry) {
    // Both arms of each conditional are wrapped in Json because they need one common type.
    json = {{"entryId", entry.EntryId ? Json(*entry.EntryId) : Json(nullptr)},
            {"mailboxId", entry.MailboxId},
            {"kind", entry.Kind},
            {"time", entry.Time ? Json(FormatIsoDateTime(*entry.Time)) : Json(nullptr)},
            {"payload", entry.Payload ? Json(Base64::Encode(*entry.Payload)) : Json(nullptr)}};
}

void from_json(const Json& json, MailEntry& entry) {
    RequireMailObject(json);
    if (const Json* id = Member(json, "entryId")) entry.EntryId = id->get<std::string>();
    if (const Json* mailbox = Member(json, "mailboxId")) entry.MailboxId = mailbox->get<std::string>();
    if (const Json* kind = Member(json, "kind")) entry.Kind = kind->get<std::string>();
    if (const Json* time = Member(json, "time")) {
        // A time that is not a string becomes nullopt here, so a number such as 5 ends in the same
        // exception as malformed text.
        std::optional<Base::DateTime> parsed =
            time->is_string() ? ParseIsoDateTime(time->get_ref<const std::string&>()) : std::nullopt;
        if (!parsed) throw JsonException("The time of a mail is not ISO 8601 text: " + time->dump());
        entry.Time = parsed;
    }
    if (const Json* payload = Member(json, "payload")) {
        std::optional<std::vector<std::uint8_t>> bytes = Base64::Decode(payload->get<std::string>());
        if (!bytes) throw JsonException("The payload of a mail is not Base64.");
        entry.Payload = std::move(bytes);
    }
}

void to_json(Json& json, const MailPack& pack) {
    json = {{"name", pack.Name}, {"entries", pack.Mails ? Json(*pack.Mails) : Json(nullptr)}};
}

void from_json(const Json& json, MailPack& pack) {
    RequireMailObject(json);
    if (const Json* name = Member(json, "name")) pack.Name = name->get<std::string>();
    if (const Json* entries = Member(json, "entries")) {
        if (!entries->is_array()) throw JsonException("The entries of a mail pack are not a list.");
        // The list is created before the loop, so "entries": [] gives a present but empty list,
        // while an absent member leaves Mails without a value.
        pack.Mails.emplace();
        for (const Json& item : *entries) pack.Mails->push_back(item.get<MailEntry>());
    }
}

}  // namespace Framework::Online
