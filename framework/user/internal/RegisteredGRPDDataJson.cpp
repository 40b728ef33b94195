/*
 * Turns a consent record into JSON text and back. Reading goes in stages, first the shape, then
 * the member types, then the decoding, and the record is filled after the last check, so a caller
 * gets a complete record or none.
 */
#include "framework/user/internal/RegisteredGRPDDataJson.h"

#include <nlohmann/json.hpp>

#include "core/Log.h"
#include "core/util/Base64.h"
#include "framework/util/IsoDateTime.h"

namespace Framework::User::Internal {

std::string WriteRegisteredGRPDData(const RegisteredGRPDData& record) {
    // The ordered type keeps the members in the order they are assigned; plain json would sort
    // them by name.
    nlohmann::ordered_json json;
    json["screenShotConfirmation"] = Base64::Encode(record.screenShotConfirmation);
    json["dateConfirmation"] = FormatIsoDateTimeWithKind(record.dateConfirmation);
    json["ipConfirmation"] = record.ipConfirmation;
    json["playerChoice"] = record.playerChoice;
    return json.dump();
}

std::optional<RegisteredGRPDData> ReadRegisteredGRPDData(std::span<const std::uint8_t> bytes) {
    // With exceptions switched off, malformed input gives a discarded value, which the object
    // check below turns away.
    const nlohmann::json json = nlohmann::json::parse(bytes.begin(), bytes.end(), nullptr, false);
    // The pointer refers to text inside the parsed document, so it holds while that lives.
    const auto text = [&json](const char* key) -> const std::string* {
        const auto it = json.find(key);
        return it != json.end() && it->is_string() ? it->get_ptr<const std::string*>() : nullptr;
    };
    if (!json.is_object()) {
        Log::ErrorCategory("GDPR", "The consent record is no JSON object");
        return std::nullopt;
    }
    const std::string* screenShot = text("screenShotConfirmation");
    const std::string* date = text("dateConfirmation");
    const std::string* ip = text("ipConfirmation");
    const auto choice = json.find("playerChoice");
    // The end test stands before is_boolean, because the end iterator must not be dereferenced.
    if (screenShot == nullptr || date == nullptr || ip == nullptr || choice == json.end() || !choice->is_boolean()) {
        Log::ErrorCategory("GDPR", "The consent record lacks a member or holds one of another type");
        return std::nullopt;
    }
    std::optional<std::vector<std::uint8_t>> image = Base64::Decode(*screenShot);
    std::optional<Base::DateTime> when = ParseIsoDateTimeWithKind(*date);
    if (!image || !when) {
        Log::ErrorCategory("GDPR", "The consent record's screenshot or date does not read");
        return std::nullopt;
    }
    RegisteredGRPDData record;
    record.screenShotConfirmation = std::move(*image);
    record.dateConfirmation = *when;
    record.ipConfirmation = *ip;
    record.playerChoice = choice->get<bool>();
    return record;
}

}  // namespace Framework::User::Internal
