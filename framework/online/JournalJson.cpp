#include "framework/online/JournalJson.h"

#include <any>
#include <exception>
#include <utility>

#include "core/Log.h"
#include "core/util/Base64.h"
#include "framework/util/IsoDateTime.h"
#include "framework/online/ServiceResponseJson.h"
#include "framework/online/internal/JsonMember.h"
#include "framework/util/JsonException.h"
#include "platform/base/Demangle.h"

namespace Framework::Online {

namespace {

using Internal::Member;

// How a form writes and reads dates: ISO 8601 text without a converter, else through it.
class DateForm {
public:
    explicit DateForm(const UnixDateTimeConverterMilliseconds* milliseconds) : _milliseconds(milliseconds) {}

    Json Write(const std::optional<Base::DateTime>& date) const {
        if (!date) return nullptr;
        if (_milliseconds == nullptr) return FormatIsoDateTime(*date);
        Json written;
        _milliseconds->WriteJson(written, std::any(*date));
        return written;
    }
    std::optional<Base::DateTime> Read(const Json& json) const {
        if (json.is_null()) return std::nullopt;
        if (_milliseconds != nullptr)
            return std::any_cast<std::optional<Base::DateTime>>(
                _milliseconds->ReadJson(json, UnixDateTimeConverterMilliseconds::nullableDateTimeType, {}));
        if (!json.is_string()) throw JsonException("A date is not ISO 8601 text: " + json.dump());
        std::optional<Base::DateTime> date = ParseIsoDateTime(json.get_ref<const std::string&>());
        if (!date) throw JsonException("A date is not ISO 8601 text: " + json.dump());
        return date;
    }

private:
    const UnixDateTimeConverterMilliseconds* _milliseconds;
};

Json Optional(const std::optional<std::string>& text) { return text ? Json(*text) : Json(nullptr); }

void RequireJournalObject(const Json& json) {
    if (!json.is_object()) throw JsonException("A journal record is not a JSON object: " + json.dump());
}

template <class T>
void ReadValue(const Json& object, const char* key, T& value) {
    if (const Json* member = Member(object, key)) member->get_to(value);
}

void ReadValue(const Json& object, const char* key, std::optional<std::string>& value) {
    if (const Json* member = Member(object, key)) value = member->get<std::string>();
}

Json Tree(const JournalEntry& entry, const DateForm& dates) {
    return {{"entryId", Optional(entry.EntryId)},
            {"journalId", entry.JournalId},
            {"kind", entry.Kind},
            {"time", dates.Write(entry.Time)},
            {"payload", Base64::Encode(entry.Payload)}};
}

void Read(const Json& json, JournalEntry& entry, const DateForm& dates) {
    RequireJournalObject(json);
    ReadValue(json, "entryId", entry.EntryId);
    ReadValue(json, "journalId", entry.JournalId);
    ReadValue(json, "kind", entry.Kind);
    if (const Json* time = Member(json, "time")) entry.Time = dates.Read(*time);
    if (const Json* payload = Member(json, "payload")) {
        std::optional<std::vector<std::uint8_t>> bytes = Base64::Decode(payload->get<std::string>());
        if (!bytes) throw JsonException("The payload of a journal entry is not Base64.");
        entry.Payload = std::move(*bytes);
    }
}

void ReadEntries(const Json& json, std::vector<JournalEntry>& entries, const DateForm& dates) {
    const Json* list = Member(json, "entries");
    if (list == nullptr) return;
    if (!list->is_array()) throw JsonException("The entries of a journal answer are not a list.");
    for (const Json& item : *list) Read(item, entries.emplace_back(), dates);
}

void Read(const Json& json, JournalCount& count, const DateForm&) {
    RequireJournalObject(json);
    ReadValue(json, "count", count.Count);
}

void Read(const Json& json, JournalSegment& segment, const DateForm& dates) {
    RequireJournalObject(json);
    ReadEntries(json, segment.Entries, dates);
    if (const Json* start = Member(json, "startTime")) segment.StartTime = dates.Read(*start);
    if (const Json* end = Member(json, "endTime")) segment.EndTime = dates.Read(*end);
    ReadValue(json, "complete", segment.Complete);
}

void Read(const Json& json, JournalPack& pack, const DateForm& dates) {
    RequireJournalObject(json);
    ReadEntries(json, pack.Entries, dates);
}

}  // namespace

std::string JournalJson::Text(const Json& tree) { return tree.dump(-1, ' ', false, Json::error_handler_t::replace); }

std::string JournalJson::WriteShared(const JournalEntry& entry) {
    return Text(JsonUtils::ApplyWriteSettings(Tree(entry, DateForm(nullptr))));
}

std::string JournalJson::WriteShared(const TextEntry& entry) {
    return Text(JsonUtils::ApplyWriteSettings(Json{{"text", entry.Text}}));
}

std::string JournalJson::Write(const JournalQuery& query) const {
    const DateForm dates(&_dates);
    return Text({{"journalId", Optional(query.JournalId)},
                 {"kind", Optional(query.Kind)},
                 {"start", dates.Write(query.StartTime)},
                 {"end", dates.Write(query.EndTime)},
                 {"ascending", query.Ascending}});
}

std::string JournalJson::Write(const BatchJournalQuery& query) const {
    const DateForm dates(&_dates);
    return Text({{"journalIds", query.JournalIds},
                 {"limit", query.CountToFetch},
                 {"kind", Optional(query.Kind)},
                 {"refTime", dates.Write(query.ReferenceTime)},
                 {"getOlder", query.GetOlder}});
}

std::string JournalJson::Write(const NamesList& names) const {
    return Text({{"context", Optional(names.Context)}, {"names", names.Names}});
}

template <class T>
std::optional<T> JournalJson::ReadData(std::span<const std::uint8_t> bytes, JournalJsonForm form) const {
    try {
        const ServiceResponse<Json> envelope = Json::parse(bytes.begin(), bytes.end()).get<ServiceResponse<Json>>();
        if (envelope.Data.is_null()) return std::nullopt;
        T data;
        Read(envelope.Data, data, DateForm(form == JournalJsonForm::Shared ? nullptr : &_dates));
        return data;
    } catch (const std::exception& e) {
        Log::Exception(e, "From type {0}", Base::DemangledName(typeid(T)));
        return std::nullopt;
    }
}

template std::optional<JournalEntry> JournalJson::ReadData(std::span<const std::uint8_t>, JournalJsonForm) const;
template std::optional<JournalCount> JournalJson::ReadData(std::span<const std::uint8_t>, JournalJsonForm) const;
template std::optional<JournalSegment> JournalJson::ReadData(std::span<const std::uint8_t>, JournalJsonForm) const;
template std::optional<JournalPack> JournalJson::ReadData(std::span<const std::uint8_t>, JournalJsonForm) const;

}  // namespace Framework::Online
