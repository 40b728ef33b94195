#pragma once
// What a route of the stand-in backend answers.

#include <nlohmann/json.hpp>
#include <string>

namespace Backend {

struct Reply {
    int status = 200;
    std::string body;
    std::string contentType = "application/json";

    // The body as JSON text.
    static Reply Json(const nlohmann::json& value, int status = 200);
    // The body as MessagePack, labelled "application/x-msgpack".
    static Reply MessagePack(const nlohmann::json& value, int status = 200);
    // The backend's reply envelope {"status": status, "data": data}, as JSON text or as
    // MessagePack; the HTTP status is the envelope's.
    static Reply Envelope(const nlohmann::json& data, bool messagePack = false, int status = 200);
    static Reply Text(std::string text, int status = 200);
    // An empty body with the status (404 for a missing blob or secret, ...).
    static Reply Status(int status);
};

}  // namespace Backend
