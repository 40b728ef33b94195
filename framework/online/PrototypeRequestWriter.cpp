#include "framework/online/PrototypeRequestWriter.h"

#include <nlohmann/json.hpp>

namespace Framework::Online {

std::string PrototypeRequestWriter::Quote(std::string_view text) {
    return nlohmann::json(std::string(text)).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

PrototypeRequestWriter& PrototypeRequestWriter::Member(std::string_view name, std::string_view value) {
    if (_text.size() > 1) _text += ", ";
    _text += Quote(name);
    _text += ": ";
    _text += Quote(value);
    return *this;
}

std::string PrototypeRequestWriter::List() { return PrototypeRequestWriter().Member("cmd", "lst").Text(); }

std::string PrototypeRequestWriter::Get(std::string_view fullName) {
    return PrototypeRequestWriter().Member("cmd", "get").Member("fname", fullName).Text();
}

std::string PrototypeRequestWriter::Put(std::string_view fullName, std::string_view data) {
    return PrototypeRequestWriter().Member("cmd", "put").Member("fname", fullName).Member("data", data).Text();
}

std::string PrototypeRequestWriter::Delete(std::string_view fullName) {
    return PrototypeRequestWriter().Member("cmd", "del").Member("fname", fullName).Text();
}

}  // namespace Framework::Online
