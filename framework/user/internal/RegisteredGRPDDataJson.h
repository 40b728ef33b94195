#pragma once
// The consent record's JSON text, as the consent file and the backend keep it: one object
// without indentation whose members are always written (null and default values too), in
// this order: "screenShotConfirmation" (the PNG bytes as Base64 text), "dateConfirmation"
// (ISO 8601 with the local UTC offset, "2024-07-01T14:30:05.123+02:00"), "ipConfirmation",
// "playerChoice".

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "framework/app/RegisteredGRPDData.h"

namespace Framework::User::Internal {

std::string WriteRegisteredGRPDData(const RegisteredGRPDData& record);
// None (logged under "GDPR") for bytes that are no such object: not JSON, a member missing
// or of another type, a date or Base64 text that does not read.
std::optional<RegisteredGRPDData> ReadRegisteredGRPDData(std::span<const std::uint8_t> bytes);

}  // namespace Framework::User::Internal
