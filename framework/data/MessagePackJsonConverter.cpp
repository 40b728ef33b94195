#include "framework/data/MessagePackJsonConverter.h"

#include "core/util/MessagePackException.h"
#include "core/util/MessagePackItem.h"
#include "core/util/MessagePackReader.h"
#include "framework/util/JsonConverter.h"
#include "platform/base/Exception.h"

namespace Framework::Online {

namespace {

using Varnok::Serialization::MessagePackException;
using Varnok::Serialization::MessagePackItem;

Json Walk(const MessagePackItem& item) {
    switch (item.kind()) {
        case MessagePackItem::Kind::Nil: return nullptr;
        case MessagePackItem::Kind::Bool: return item.AsBool();
        case MessagePackItem::Kind::Int: return item.AsInt();
        case MessagePackItem::Kind::UInt: return item.AsUInt();
        case MessagePackItem::Kind::Float: return item.AsFloat();
        case MessagePackItem::Kind::String: return item.AsString();
        case MessagePackItem::Kind::Binary: {
            Json bytes = Json::array();
            for (const std::uint8_t b : item.AsBinary()) bytes.push_back(b);
            return bytes;
        }
        case MessagePackItem::Kind::Extension: throw MessagePackException("An extension item has no JSON form.");
        case MessagePackItem::Kind::Array: {
            Json array = Json::array();
            for (const MessagePackItem& element : item.AsArray()) array.push_back(Walk(element));
            return array;
        }
        case MessagePackItem::Kind::Map: {
            Json object = Json::object();
            for (const auto& [key, value] : item.AsMap()) {
                if (key.kind() != MessagePackItem::Kind::String) throw MessagePackException("A map key is not a string.");
                object[key.AsString()] = Walk(value);
            }
            return object;
        }
    }
    return nullptr;
}

}  // namespace

std::string MessagePackJsonConverter::ToJson(std::span<const std::uint8_t> messagePack) {
    Varnok::Serialization::MessagePackReader reader(messagePack);
    return Walk(reader.ReadItem()).dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::vector<std::uint8_t> MessagePackJsonConverter::FromJson(std::string_view json) {
    const Json tree = Json::parse(json, nullptr, false);
    if (tree.is_discarded()) throw Base::FormatException("The text is not valid JSON.");
    return Json::to_msgpack(tree);
}

}  // namespace Framework::Online
