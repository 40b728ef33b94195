/*
 * Builds the replies that routes return, pairing each body with its content type; Envelope wraps
 * its data and then goes through Json or MessagePack.
 */
#include "platform/backend/Reply.h"

namespace Backend {

Reply Reply::Json(const nlohmann::json& value, int status) { return {status, value.dump(), "application/json"}; }

Reply Reply::MessagePack(const nlohmann::json& value, int status) {
    const std::vector<std::uint8_t> bytes = nlohmann::json::to_msgpack(value);
    return {status, std::string(bytes.begin(), bytes.end()), "application/x-msgpack"};
}

Reply Reply::Envelope(const nlohmann::json& data, bool messagePack, int status) {
    // One status serves both the envelope and the HTTP reply, so they cannot differ. Data of
    // nullptr still gives a "data" member, set to null.
    const nlohmann::json envelope = {{"status", status}, {"data", data}};
    return messagePack ? MessagePack(envelope, status) : Json(envelope, status);
}

Reply Reply::Text(std::string text, int status) { return {status, std::move(text), "text/plain"}; }

Reply Reply::Status(int status) { return {status, "", "text/plain"}; }

}  // namespace Backend
