#pragma once
// An answer envelope whose data is an optional text, for the MessagePack glue tests.

#include <optional>
#include <string>

#include "core/util/MessagePackReader.h"
#include "core/util/MessagePackWriter.h"
#include "framework/data/ServiceResponse.h"

namespace OnlineTests {

struct TextFormatter {
    static void Serialize(Varnok::Serialization::MessagePackWriter& w, const std::optional<std::string>& v) { w.PackString(v); }
    static std::optional<std::string> Deserialize(Varnok::Serialization::MessagePackReader& r) { return r.ReadString(); }
};
using TextResponse = Framework::Online::ServiceResponse<std::optional<std::string>>;
using Envelope = Framework::Online::ServiceResponseFormatter<std::optional<std::string>, TextFormatter>;

}  // namespace OnlineTests
