#pragma once
// The field helpers every record reader and writer of the type model uses, so that each
// record's code is its field table: a string is written only when set, numbers, booleans
// and enumerations always, a sub-message under its field with its length in front.
//
// Enumerations are written and read as int32 varints of a member's value; a value that is
// not a member fails with "No wire-value is mapped to the enum <name>.<value> at position
// <n>" (writing) or "No <name> enum is mapped to the wire-value <value>" (reading).

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/util/Registration.h"
#include "framework/data/proto/ProtoException.h"
#include "framework/data/proto/ProtoReader.h"
#include "framework/data/proto/ProtoWriter.h"

namespace Framework::Data::ProtoFields {

inline void WriteString(ProtoWriter& w, int field, const std::optional<std::string>& value) {
    if (!value) return;
    w.WriteFieldHeader(field, WireType::String);
    w.WriteString(*value);
}
inline void WriteBytes(ProtoWriter& w, int field, const std::optional<std::vector<std::uint8_t>>& value) {
    if (!value) return;
    w.WriteFieldHeader(field, WireType::String);
    w.WriteBytes(*value);
}
inline void WriteInt32(ProtoWriter& w, int field, std::int32_t value) {
    w.WriteFieldHeader(field, WireType::Varint);
    w.WriteInt32(value);
}
inline void WriteBoolean(ProtoWriter& w, int field, bool value) {
    w.WriteFieldHeader(field, WireType::Varint);
    w.WriteBoolean(value);
}
inline void WriteByte(ProtoWriter& w, int field, std::uint8_t value) {
    w.WriteFieldHeader(field, WireType::Varint);
    w.WriteByte(value);
}
inline void WriteSingle(ProtoWriter& w, int field, float value) {
    w.WriteFieldHeader(field, WireType::Fixed32);
    w.WriteSingle(value);
}
inline void WriteDouble(ProtoWriter& w, int field, double value) {
    w.WriteFieldHeader(field, WireType::Fixed64);
    w.WriteDouble(value);
}
// A sub-message under `field` whose content `body` writes.
template <class F>
void WriteMessage(ProtoWriter& w, int field, F&& body) {
    w.WriteFieldHeader(field, WireType::String);
    const ProtoWriter::SubItemToken token = w.StartSubItem();
    body();
    w.EndSubItem(token);
}

// The enumeration's value written after the header; a value that is not a member fails.
template <class E>
void WriteEnumValue(ProtoWriter& w, E value) {
    const auto v = static_cast<std::int32_t>(value);
    if (!TypeOf<E>()->FindEnumValue(v))
        throw ProtoException("No wire-value is mapped to the enum " + TypeOf<E>()->FullName() + "." +
                             std::to_string(v) + " at position " + std::to_string(w.Position()));
    w.WriteInt32(v);
}
template <class E>
void WriteEnum(ProtoWriter& w, int field, E value) {
    w.WriteFieldHeader(field, WireType::Varint);
    WriteEnumValue(w, value);
}
template <class E>
E ReadEnum(ProtoReader& r) {
    const std::int32_t v = r.ReadInt32();
    if (!TypeOf<E>()->FindEnumValue(v))
        throw ProtoException("No " + TypeOf<E>()->FullName() + " enum is mapped to the wire-value " + std::to_string(v));
    return static_cast<E>(v);
}

// Reads the sub-message of the field whose header was just read with `body`.
template <class F>
void ReadMessage(ProtoReader& r, F&& body) {
    const ProtoReader::SubItemToken token = r.StartSubItem();
    body();
    r.EndSubItem(token);
}

}  // namespace Framework::Data::ProtoFields
