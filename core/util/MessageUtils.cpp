/*
 * Converts a tree of MessagePack items into Framework::Any values by recursion: children are
 * converted first, then wrapped as a list or a dictionary. An exception from any depth abandons
 * the whole conversion, so no partial value is returned.
 */
#include "core/util/MessageUtils.h"

#include <cstdint>
#include <string>
#include <vector>

#include "core/util/Dictionary.h"
#include "platform/base/Exception.h"

namespace Varnok::Serialization {

// The recursion is as deep as the item. Items from MessagePackReader are limited by its kMaxDepth;
// a tree built by hand has no limit here.
Framework::Any MessageUtils::ToObject(const MessagePackItem& item) {
    using Kind = MessagePackItem::Kind;
    switch (item.kind()) {
        case Kind::Nil: return Framework::Any();
        case Kind::Bool: return Framework::Any(item.AsBool());
        case Kind::Int: return Framework::Any(item.AsInt());
        case Kind::UInt: return Framework::Any(item.AsUInt());
        case Kind::Float: return Framework::Any(item.AsFloat());
        case Kind::String: return Framework::Any(item.AsString());
        case Kind::Binary: return Framework::Any(item.AsBinary());
        case Kind::Extension: return Framework::Any(item.AsExtension());
        case Kind::Array: {
            std::vector<Framework::Any> list;
            list.reserve(item.AsArray().size());
            for (const MessagePackItem& element : item.AsArray()) list.push_back(ToObject(element));
            return Framework::Any(std::move(list));
        }
        case Kind::Map: {
            Framework::Dictionary<std::string, Framework::Any> dictionary;
            for (const auto& [key, value] : item.AsMap()) {
                // Tested before the general kind check, which would otherwise report a nil key as
                // a failed cast.
                if (key.IsNil()) throw Base::ArgumentNullException("key");
                if (key.kind() != Kind::String)
                    throw Base::InvalidCastException(std::string("A map key of ") + MessagePackItem::KindName(key.kind()) +
                                                     " cannot be a dictionary key from string.");
                // Add, rather than an overwrite, is what turns a repeated key into an error.
                dictionary.Add(key.AsString(), ToObject(value));
            }
            return Framework::Any(std::move(dictionary));
        }
    }
    return Framework::Any();
}

// The reader has already passed the item when ToObject runs, so a conversion that throws still
// leaves it consumed.
Framework::Any MessageUtils::ObjectFromMessage(MessagePackReader& reader) { return ToObject(reader.ReadItem()); }

}  // namespace Varnok::Serialization
