#pragma once
// The two JSON forms of the journal records. Keys go out in the order of the fields, bytes as
// Base64 strings.
//
// Shared form: the framework's shared settings (JsonUtils): null and default members are
// left out, dates are ISO 8601 text in UTC. An entry without id and time:
//     {"journalId":"CaptainLog:p1","kind":"Text","payload":"eyJ0ZXh0IjoiaGkifQ=="}
// Unix-milliseconds form: the JSON library's defaults, so null members are written, and
// every date is an integer count of milliseconds since 1970-01-01 UTC through the service's
// converter (null when absent). A query of a journal id and a start only:
//     {"journalId":"j","kind":null,"start":1719837005000,"end":null,"ascending":false}
//
// Reading, in either form: absent and null members keep their defaults, other members are
// ignored; a member of the wrong kind, a date that is not of the form or a payload that is
// not Base64 makes the record unreadable.

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "framework/online/JournalRecords.h"
#include "framework/online/NamesList.h"
#include "framework/util/JsonUtils.h"
#include "framework/util/UnixDateTimeConverterMilliseconds.h"

namespace Framework::Online {

enum class JournalJsonForm { Shared, UnixMilliseconds };

class JournalJson {
public:
    explicit JournalJson(const UnixDateTimeConverterMilliseconds& dates) : _dates(dates) {}

    // The record in the shared form.
    static std::string WriteShared(const JournalEntry& entry);
    static std::string WriteShared(const TextEntry& entry);

    // The record in the Unix-milliseconds form.
    std::string Write(const JournalQuery& query) const;
    std::string Write(const BatchJournalQuery& query) const;
    std::string Write(const NamesList& names) const;

    // The "data" of the answer envelope (ServiceResponseJson.h) read in the form: for
    // JournalEntry, JournalCount, JournalSegment and JournalPack. None when the bytes do not
    // decode (logged) or the envelope has no data.
    template <class T>
    std::optional<T> ReadData(std::span<const std::uint8_t> bytes, JournalJsonForm form) const;

    // Compact JSON text of the tree; bytes that are not UTF-8 are replaced (U+FFFD), so
    // writing never fails.
    static std::string Text(const Json& tree);

private:
    const UnixDateTimeConverterMilliseconds& _dates;
};

}  // namespace Framework::Online
