/*
 * Moves values between Any and Protocol Buffers bytes through one process-wide table of function
 * pointers, indexed by key. RegisterKey fills the table; nothing here locks it, so registration
 * has to finish before other threads look anything up. Read and Write handle whole streams: they
 * find the key by exact type, fall back to the list lookup, and turn exceptions into an empty
 * result plus the error text. Serialize and Deserialize check the value's type and call the key's
 * functions, which for key 26 lead back to WriteGameData and ReadGameData.
 */
#include "framework/data/proto/ProtobufSerializer.h"

#include <mutex>

namespace Framework::Data {

namespace {

// entries is indexed by key. keys leads to the mapped key but listKeys to the entry's own key:
// SampleData is found as 26, a list of SampleData as 0, because list elements are checked against
// the listed type.
struct Table {
    std::array<ProtobufSerializer::KeyEntry, ProtobufSerializer::keyCount> entries{};
    std::unordered_map<const TypeInfo*, int> keys;
    std::unordered_map<const TypeInfo*, int> listKeys;
    // Sub-type field / 100 - 1 -> key of the derived record (fields 100 to 900).
    std::array<int, 9> subTypeKeys{-1, -1, -1, -1, -1, -1, -1, -1, -1};
    Table() {
        keys.reserve(ProtobufSerializer::keyCount);
        listKeys.reserve(ProtobufSerializer::keyCount);
    }
};

// Built on first use, so libraries can register during start-up whatever the order of their static
// initialisers.
Table& TheTable() {
    static Table table;
    return table;
}

// Field 700 gives index 6. Numbers such as 150 or 1000 are refused before the division, and a
// multiple of 100 that no key has claimed gives null, so ReadGameData treats it as an ordinary
// field.
const ProtobufSerializer::KeyEntry* SubTypeEntry(int field) {
    if (field < 100 || field > 900 || field % 100 != 0) return nullptr;
    const int key = TheTable().subTypeKeys[static_cast<std::size_t>(field / 100 - 1)];
    return key < 0 ? nullptr : &TheTable().entries[static_cast<std::size_t>(key)];
}

}  // namespace

void ProtobufSerializer::RegisterKey(int key, KeyEntry entry) {
    if (key < 0 || key >= keyCount) throw Base::ArgumentOutOfRangeException("key");
    Table& t = TheTable();
    // A kind of None marks a free slot, which is why an entry of that kind cannot be registered.
    if (t.entries[static_cast<std::size_t>(key)].kind != KeyKind::None || !entry.type || entry.kind == KeyKind::None)
        throw Base::ArgumentException("An item with the same key has already been added.", "key");
    if (entry.mappedKey < 0) entry.mappedKey = key;
    if (entry.subTypeField != 0) {
        if (entry.subTypeField < 100 || entry.subTypeField > 900 || entry.subTypeField % 100 != 0)
            throw Base::ArgumentException("A sub-type field is one of 100, 200, ... 900", "entry");
        t.subTypeKeys[static_cast<std::size_t>(entry.subTypeField / 100 - 1)] = key;
    }
    t.keys.emplace(entry.type, entry.mappedKey);
    if (entry.listType) t.listKeys.emplace(entry.listType, key);
    t.entries[static_cast<std::size_t>(key)] = entry;
}

const ProtobufSerializer::KeyEntry* ProtobufSerializer::Entry(int key) {
    if (key < 0 || key >= keyCount) return nullptr;
    const KeyEntry& e = TheTable().entries[static_cast<std::size_t>(key)];
    return e.kind == KeyKind::None ? nullptr : &e;
}

void ProtobufSerializer::UnexpectedSubType(const TypeInfo* type) {
    throw ProtoException("Unexpected sub-type: " + (type ? type->FullName() : std::string("unknown")));
}

int ProtobufSerializer::GetKeyImpl(const TypeInfo* type) const {
    const auto& keys = TheTable().keys;
    auto it = keys.find(type);
    return it == keys.end() ? -1 : it->second;
}

void ProtobufSerializer::Serialize(int key, const Any& value, ProtoWriter& writer) const {
    const KeyEntry* e = Entry(key);
    if (!e) return;
    if (e->kind == KeyKind::Record) {
        if (value.HasValue() && !e->type->IsAssignableFrom(value.Type()))
            Framework::Internal::ThrowInvalidCast(value.Type(), e->type);
    } else if (!value.HasValue() || value.Type() != e->type) {
        Framework::Internal::ThrowInvalidCast(value.Type(), e->type);
    }
    e->write(value, writer);
}

Any ProtobufSerializer::Deserialize(int key, const Any& value, ProtoReader& reader) const {
    const KeyEntry* e = Entry(key);
    if (!e) return Any();
    if (value.HasValue()) {
        const bool fits = e->kind == KeyKind::Record ? e->type->IsAssignableFrom(value.Type()) : value.Type() == e->type;
        if (!fits) Framework::Internal::ThrowInvalidCast(value.Type(), e->type);
    }
    return e->read(value, reader);
}

std::optional<Any> ProtobufSerializer::Read(const TypeInfo* type, std::span<const std::uint8_t> bytes,
                                            std::string* error) const {
    try {
        ProtoReader reader(bytes);
        const int key = GetKeyImpl(type);
        if (key >= 0) {
            const KeyEntry* e = Entry(key);
            if (e->kind != KeyKind::Enum) return Deserialize(key, Any(), reader);
            // An enumeration has no message of its own, so a stream carries it as field 1. Without
            // a field 1 the result stays 0, and of several the last one counts.
            Any result = Any::EnumValue(type, 0);
            while (int field = reader.ReadFieldHeader()) {
                if (field == 1) {
                    result = e->read(Any(), reader);
                } else {
                    reader.SkipField();
                }
            }
            return result;
        }
        const auto& lists = TheTable().listKeys;
        auto it = lists.find(type);
        if (it == lists.end()) throw Base::InvalidOperationException("No serializer defined for type: " + type->FullName());
        return Entry(it->second)->readList(reader);
    } catch (const std::exception& e) {
        if (error) *error = e.what();
        return std::nullopt;
    }
}

std::optional<std::vector<std::uint8_t>> ProtobufSerializer::Write(const Any& value, std::string* error) const {
    try {
        if (!value.HasValue()) throw Base::ArgumentNullException("value");
        ProtoWriter writer;
        const int key = GetKeyImpl(value.Type());
        if (key >= 0) {
            const KeyEntry* e = Entry(key);
            if (e->kind == KeyKind::Enum) {
                writer.WriteFieldHeader(1, WireType::Varint);
                e->write(value, writer);
            } else {
                Serialize(key, value, writer);
            }
            return writer.Take();
        }
        const auto& lists = TheTable().listKeys;
        auto it = lists.find(value.Type());
        if (it == lists.end())
            throw Base::InvalidOperationException("No serializer defined for type: " + value.Type()->FullName());
        Entry(it->second)->writeList(value, writer);
        return writer.Take();
    } catch (const std::exception& e) {
        if (error) *error = e.what();
        return std::nullopt;
    }
}

void ProtobufSerializer::WriteGameData(const GameData& record, ProtoWriter& writer) {
    bool matched = false;
    // Keys 0 to 8 hold the derived records, and the first entry whose isInstance accepts the
    // record wins. isInstance also accepts classes derived from the entry's type, which
    // writeDerived then refuses by comparing the exact type.
    for (int key = 0; key < 9 && !matched; ++key) {
        const KeyEntry* e = Entry(key);
        if (!e || !e->isInstance || !e->isInstance(record)) continue;
        ProtoFields::WriteMessage(writer, e->subTypeField, [&] { e->writeDerived(record, writer); });
        matched = true;
    }
    if (!matched) UnexpectedSubType(TypeRegistry::Instance().Find(typeid(record)));
    // The ID follows the sub-type field because ReadGameData needs a record to put it in.
    ProtoFields::WriteString(writer, 1, record.ID);
}

std::shared_ptr<GameData> ProtobufSerializer::ReadGameData(std::shared_ptr<GameData> instance, ProtoReader& reader) {
    const KeyEntry* seen = nullptr;
    while (int field = reader.ReadFieldHeader()) {
        if (const KeyEntry* sub = SubTypeEntry(field)) {
            // Entries stay at fixed addresses, so comparing pointers compares record types. The
            // same sub-type field may come twice, its second content merging into the same record,
            // while 100 followed by 300 throws.
            if (seen && seen != sub)
                throw ProtoException("A GameData message carries the sub-types of two record types: " +
                                     seen->type->Name() + " and " + sub->type->Name());
            seen = sub;
            if (!instance) {
                instance = sub->create();
            } else if (!sub->isInstance(*instance)) {
                // The record becomes one of the message's type; the base's own content moves over.
                std::shared_ptr<GameData> replacement = sub->create();
                // Only the ID carries over. The caller's pointer still holds the old record, so
                // callers must use the returned one.
                replacement->ID = instance->ID;
                instance = std::move(replacement);
            }
            ProtoFields::ReadMessage(reader, [&] { sub->readDerived(*instance, reader); });
            continue;
        }
        // Without an instance, an ID or an unknown field ahead of the sub-type field fails here;
        // an empty message fails after the loop.
        if (!instance) throw ProtoException("No parameterless constructor found for GameData");
        if (field == 1) {
            instance->ID = reader.ReadString();
        } else {
            reader.SkipField();
        }
    }
    if (!instance) throw ProtoException("No parameterless constructor found for GameData");
    return instance;
}

}  // namespace Framework::Data
