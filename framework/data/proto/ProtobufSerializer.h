#pragma once
// The one type model of the files kept in Protocol Buffers form: every serialisable type has
// an integer key (0 to 66) and, per key, one writer and one reader.
//
// Key table. The keys whose types live in this library are filled by RegisterDataModule;
// those of other libraries are registered by those libraries at start-up through
// RegisterKey (the window layout models 9-21, 47, 48 and their enumerations 54-66, the
// asset index 44, 45 and 52, the localisation records 3 and 5, the achievement 30). A record
// derived from GameData (keys 0-8) maps to GameData's key 26: in files it only occurs inside
// the sub-type field (100 to 900) of a GameData message, which comes before the base's own
// fields; the GameData writer tests the derived types in key order.
//
// Conventions of every reader and writer: fields in ascending number (the sub-type field
// first), strings, byte arrays, lists, maps and nested records written only when set,
// numbers, booleans and enumerations always, nothing packed, maps as entry messages (key 1,
// value 2), unknown fields skipped whatever their wire type (groups whole), lists appended,
// nested records merged into the record held. A GameData message with sub-type fields of two different
// derived types is refused.
//
// Files: a type with a key is the bare message; a list of a keyed type is a sequence of
// top-level fields 1, one per element (other top-level fields are skipped). A read that
// fails anywhere answers nothing (no partial result) and gives the error text; input nested
// deeper than the reader's bound (ProtoSettings::MaxDepth) is such a failure, which keeps
// the readers of records that nest (package groups, window layouts) within the stack.
//
// The table is filled at start-up and only read afterwards; instances hold no state.

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "core/util/Any.h"
#include "core/util/Registration.h"
#include "framework/data/GameData.h"
#include "framework/data/proto/ProtoException.h"
#include "framework/data/proto/ProtoFields.h"
#include "framework/data/proto/ProtoReader.h"
#include "framework/data/proto/ProtoWriter.h"
#include "platform/base/Exception.h"

namespace Framework::Data {

class ProtobufSerializer {
public:
    static constexpr int keyCount = 67;
    static constexpr int gameDataKey = 26;

    enum class KeyKind : std::uint8_t { None, Record, Value, Enum };

    // One key of the table. `write` writes the message of a record or value (the int32 of
    // an enumeration) at the writer's position; `read` reads it from the current message
    // (`value` absent or the value to fill / start from). The list functions read and write
    // a whole stream as a list of the type. Records derived from GameData also have their
    // sub-type field and the derived-type operations used by the GameData message.
    struct KeyEntry {
        const TypeInfo* type = nullptr;
        KeyKind kind = KeyKind::None;
        int mappedKey = -1;
        bool sealed = false;
        void (*write)(const Any& value, ProtoWriter& writer) = nullptr;
        Any (*read)(const Any& value, ProtoReader& reader) = nullptr;
        const TypeInfo* listType = nullptr;
        void (*writeList)(const Any& list, ProtoWriter& writer) = nullptr;
        Any (*readList)(ProtoReader& reader) = nullptr;
        int subTypeField = 0;
        bool (*isInstance)(const GameData& record) = nullptr;
        std::shared_ptr<GameData> (*create)() = nullptr;
        void (*writeDerived)(const GameData& record, ProtoWriter& writer) = nullptr;
        void (*readDerived)(GameData& record, ProtoReader& reader) = nullptr;
    };

    // Fills one key of the table (start-up only). A key outside 0-66 or one already filled
    // is an ArgumentException.
    static void RegisterKey(int key, KeyEntry entry);
    // The keys of this library's types (called by RegisterDataModule).
    static void RegisterFrameworkKeys();
    // The entry of a key; absent outside the table or when the key is not registered.
    static const KeyEntry* Entry(int key);

    // The key-table entry of a record class R (held by std::shared_ptr, created empty by
    // Make<R>), with its typed writer and reader (which fills a record in place).
    template <class R, void (*Write)(const R&, ProtoWriter&), void (*Read)(R&, ProtoReader&)>
    static KeyEntry RecordKey(bool sealed = false);
    // A record derived from GameData, nested in the GameData message under `subTypeField`.
    template <class R, void (*Write)(const R&, ProtoWriter&), void (*Read)(R&, ProtoReader&)>
    static KeyEntry DerivedGameDataKey(int subTypeField);
    // A value type V held by value; the reader starts from the given value.
    template <class V, void (*Write)(const V&, ProtoWriter&), void (*Read)(V&, ProtoReader&)>
    static KeyEntry ValueKey();
    // An enumeration; with `anyValue` every int32 is accepted.
    template <class E>
    static KeyEntry EnumKey(bool anyValue = false);

    // A new record made as the type model makes records: the parameterless constructor, or
    // R::Empty() for a record without one.
    template <class R>
    static std::shared_ptr<R> Make() {
        if constexpr (std::is_default_constructible_v<R>) {
            return std::make_shared<R>();
        } else {
            return std::make_shared<R>(R::Empty());
        }
    }

    ProtobufSerializer() = default;

    // The key of exactly this type (26 for records derived from GameData); -1 when none.
    int GetKeyImpl(const TypeInfo* type) const;
    // Writes the value as the message of `key`. Records: an instance of the key's type or a
    // derived one (absent fails in the writer); values and enumerations: exactly the key's
    // type; otherwise an InvalidCastException. A key outside the table writes nothing.
    void Serialize(int key, const Any& value, ProtoWriter& writer) const;
    // Reads the message of `key` from the current message, into `value` when given. A key
    // outside the table reads nothing and answers absent.
    Any Deserialize(int key, const Any& value, ProtoReader& reader) const;

    // A whole stream as a value of `type` (a keyed type or a list of one); nothing on any
    // failure, with the error text in `error` when given.
    std::optional<Any> Read(const TypeInfo* type, std::span<const std::uint8_t> bytes, std::string* error = nullptr) const;
    // A list of records of R.
    template <class R>
    std::shared_ptr<std::vector<std::shared_ptr<R>>> ReadList(std::span<const std::uint8_t> bytes,
                                                              std::string* error = nullptr) const {
        std::optional<Any> read = Read(TypeOf<std::vector<std::shared_ptr<R>>>(), bytes, error);
        if (!read) return nullptr;
        return read->AsShared<std::vector<std::shared_ptr<R>>>();
    }
    // The value (a keyed type, a list of one, or an enumeration) as a stream; nothing on
    // failure.
    std::optional<std::vector<std::uint8_t>> Write(const Any& value, std::string* error = nullptr) const;

    // The GameData message: the record's sub-type field, then its ID.
    static void WriteGameData(const GameData& record, ProtoWriter& writer);
    // Reads a GameData message into `instance` (absent: made from the sub-type field) and
    // answers the record it yields.
    static std::shared_ptr<GameData> ReadGameData(std::shared_ptr<GameData> instance, ProtoReader& reader);

private:
    template <class R>
    static R& Fill(const Any& value);
    [[noreturn]] static void UnexpectedSubType(const TypeInfo* type);
    static std::unordered_map<const TypeInfo*, int>& ListKeys();

    // Reads every top-level field 1 of the stream as one element.
    template <class F>
    static void ReadElements(ProtoReader& reader, F&& element) {
        while (int field = reader.ReadFieldHeader()) {
            if (field != 1) {
                reader.SkipField();
                continue;
            }
            ProtoFields::ReadMessage(reader, [&] { element(); });
        }
    }
    template <class L, class F>
    static void WriteElements(const Any& list, ProtoWriter& writer, F&& element) {
        const L* items = list.TryGet<L>();
        if (!items) throw Base::InvalidCastException();
        for (const auto& item : *items) ProtoFields::WriteMessage(writer, 1, [&] { element(item); });
    }
};

// ---- Templates ------------------------------------------------------------------------------

template <class R>
R& ProtobufSerializer::Fill(const Any& value) {
    R* record = value.TryGet<R>();
    if (!record) Framework::Internal::ThrowInvalidCast(value.Type(), TypeOf<R>());
    return *record;
}

template <class R, void (*Write)(const R&, ProtoWriter&), void (*Read)(R&, ProtoReader&)>
ProtobufSerializer::KeyEntry ProtobufSerializer::RecordKey(bool sealed) {
    using L = std::vector<std::shared_ptr<R>>;
    KeyEntry e;
    e.type = TypeOf<R>();
    e.kind = KeyKind::Record;
    e.sealed = sealed;
    e.write = [](const Any& value, ProtoWriter& w) {
        if (!value.HasValue()) throw ProtoException("A null " + TypeOf<R>()->Name() + " cannot be written");
        const R& record = Fill<R>(value);
        if constexpr (std::is_polymorphic_v<R>) {
            if (typeid(record) != typeid(R)) UnexpectedSubType(value.Type());
        }
        Write(record, w);
    };
    e.read = [](const Any& value, ProtoReader& r) -> Any {
        if (!value.HasValue()) {
            std::shared_ptr<R> made = Make<R>();
            Read(*made, r);
            return Any(made);
        }
        Read(Fill<R>(value), r);
        return value;
    };
    e.listType = TypeOf<L>();
    e.writeList = [](const Any& list, ProtoWriter& w) {
        WriteElements<L>(list, w, [&](const std::shared_ptr<R>& item) {
            if (!item) throw ProtoException("A list element is null");
            Write(*item, w);
        });
    };
    e.readList = [](ProtoReader& r) -> Any {
        auto list = std::make_shared<L>();
        ReadElements(r, [&] {
            std::shared_ptr<R> made = Make<R>();
            Read(*made, r);
            list->push_back(std::move(made));
        });
        return Any::Shared(list);
    };
    return e;
}

template <class R, void (*Write)(const R&, ProtoWriter&), void (*Read)(R&, ProtoReader&)>
ProtobufSerializer::KeyEntry ProtobufSerializer::DerivedGameDataKey(int subTypeField) {
    static_assert(std::is_base_of_v<GameData, R>);
    using L = std::vector<std::shared_ptr<R>>;
    KeyEntry e = RecordKey<R, Write, Read>();
    e.mappedKey = gameDataKey;
    e.subTypeField = subTypeField;
    e.isInstance = [](const GameData& g) { return dynamic_cast<const R*>(&g) != nullptr; };
    e.create = []() -> std::shared_ptr<GameData> { return std::make_shared<R>(); };
    e.writeDerived = [](const GameData& g, ProtoWriter& w) {
        if (typeid(g) != typeid(R)) UnexpectedSubType(TypeRegistry::Instance().Find(typeid(g)));
        Write(static_cast<const R&>(g), w);
    };
    e.readDerived = [](GameData& g, ProtoReader& r) { Read(static_cast<R&>(g), r); };
    e.writeList = [](const Any& list, ProtoWriter& w) {
        WriteElements<L>(list, w, [&](const std::shared_ptr<R>& item) {
            if (!item) throw ProtoException("A list element is null");
            WriteGameData(*item, w);
        });
    };
    e.readList = [](ProtoReader& r) -> Any {
        auto list = std::make_shared<L>();
        ReadElements(r, [&] {
            std::shared_ptr<GameData> record = ReadGameData(nullptr, r);
            std::shared_ptr<R> typed = std::dynamic_pointer_cast<R>(record);
            if (!typed)
                Framework::Internal::ThrowInvalidCast(TypeRegistry::Instance().Find(typeid(*record)), TypeOf<R>());
            list->push_back(std::move(typed));
        });
        return Any::Shared(list);
    };
    return e;
}

template <class V, void (*Write)(const V&, ProtoWriter&), void (*Read)(V&, ProtoReader&)>
ProtobufSerializer::KeyEntry ProtobufSerializer::ValueKey() {
    using L = std::vector<V>;
    KeyEntry e;
    e.type = TypeOf<V>();
    e.kind = KeyKind::Value;
    e.sealed = true;
    e.write = [](const Any& value, ProtoWriter& w) { Write(value.As<V>(), w); };
    e.read = [](const Any& value, ProtoReader& r) -> Any {
        V v = value.HasValue() ? value.As<V>() : V{};
        Read(v, r);
        return Any(std::move(v));
    };
    e.listType = TypeOf<L>();
    e.writeList = [](const Any& list, ProtoWriter& w) { WriteElements<L>(list, w, [&](const V& item) { Write(item, w); }); };
    e.readList = [](ProtoReader& r) -> Any {
        L list;
        ReadElements(r, [&] {
            V v{};
            Read(v, r);
            list.push_back(std::move(v));
        });
        return Any(std::move(list));
    };
    return e;
}

template <class E>
ProtobufSerializer::KeyEntry ProtobufSerializer::EnumKey(bool anyValue) {
    using L = std::vector<E>;
    KeyEntry e;
    e.type = TypeOf<E>();
    e.kind = KeyKind::Enum;
    e.sealed = true;
    if (anyValue) {
        e.write = [](const Any& value, ProtoWriter& w) { w.WriteInt32(static_cast<std::int32_t>(value.As<E>())); };
        e.read = [](const Any&, ProtoReader& r) -> Any { return Any(static_cast<E>(r.ReadInt32())); };
    } else {
        e.write = [](const Any& value, ProtoWriter& w) { ProtoFields::WriteEnumValue(w, value.As<E>()); };
        e.read = [](const Any&, ProtoReader& r) -> Any { return Any(ProtoFields::ReadEnum<E>(r)); };
    }
    e.listType = TypeOf<L>();
    e.writeList = [](const Any& list, ProtoWriter& w) {
        const L* items = list.TryGet<L>();
        if (!items) throw Base::InvalidCastException();
        for (E item : *items) ProtoFields::WriteEnum(w, 1, item);
    };
    e.readList = [](ProtoReader& r) -> Any {
        L list;
        while (int field = r.ReadFieldHeader()) {
            if (field != 1) {
                r.SkipField();
                continue;
            }
            list.push_back(ProtoFields::ReadEnum<E>(r));
        }
        return Any(std::move(list));
    };
    return e;
}

}  // namespace Framework::Data
