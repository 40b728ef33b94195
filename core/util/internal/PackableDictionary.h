#pragma once
// What PackableDoubleDictionary and PackableStringDictionary share: a dictionary from
// string, held by reference (the caller's own dictionary, not a copy) or absent, packed as
// a map of key and value items in the dictionary's order, nil when absent.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "core/util/Dictionary.h"
#include "core/util/IPackable.h"
#include "core/util/MessagePackException.h"

namespace Varnok::Serialization::Internal {

// Values: `static void Pack(MessagePackWriter&, const V&)` and `static V Read(MessagePackReader&)`.
template <class V, class Values>
class PackableDictionary : public IPackable {
public:
    using Map = Framework::Dictionary<std::string, V>;

    // No dictionary: packs as nil.
    PackableDictionary() = default;
    // Holds the caller's dictionary itself.
    explicit PackableDictionary(std::shared_ptr<Map> dictionary) : dict(std::move(dictionary)) {}

    void PackToMessage(MessagePackWriter& writer, const PackingOptions&) const override {
        if (!dict) {
            writer.PackNil();
            return;
        }
        writer.PackMapHeader(static_cast<std::uint32_t>(dict->Count()));
        for (const auto& [key, value] : *dict) {
            writer.PackString(key);
            Values::Pack(writer, value);
        }
    }

    // Adds the entries of a map to the dictionary (made empty first when there is none); the
    // entries already there stay. Nothing is added unless the whole map was read: a key the
    // map holds twice or a nil key is a MessagePackException, a key the dictionary holds
    // already an ArgumentException.
    void UnpackFromMessage(MessagePackReader& reader) override {
        const std::uint32_t n = reader.ReadMapLength();
        Map read;
        for (std::uint32_t i = 0; i < n; ++i) {
            const std::size_t at = reader.Position();
            std::optional<std::string> key = reader.ReadString();
            if (!key) throw MessagePackException("The MessagePack map key at byte " + std::to_string(at) + " is nil.");
            V value = Values::Read(reader);
            if (read.ContainsKey(*key))
                throw MessagePackException("The MessagePack map holds the key \"" + *key + "\" twice.");
            read.Add(std::move(*key), std::move(value));
        }
        for (const auto& entry : read)
            if (dict && dict->ContainsKey(entry.first))
                throw Base::ArgumentException("An item with the same key has already been added.");
        if (!dict) dict = std::make_shared<Map>();
        for (auto& [key, value] : read) dict->Add(key, std::move(value));
    }

    // The held dictionary's pairs in its order; none while there is no dictionary.
    auto begin() const { return dict ? std::as_const(*dict).begin() : Empty().begin(); }
    auto end() const { return dict ? std::as_const(*dict).end() : Empty().end(); }

    std::shared_ptr<Map> dict;

private:
    static const Map& Empty() {
        static const Map empty;
        return empty;
    }
};

}  // namespace Varnok::Serialization::Internal
