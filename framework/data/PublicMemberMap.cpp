/*
 * Turns a described record into a MessagePack map and back by walking its type description at run
 * time. Write and Read handle one map and hand each value to WriteValue or ReadValue, which call
 * back into them for a nested record, so the depth of the data is the depth of the recursion. The
 * scalar types are tried one after another through WriteIf and ReadIf. Both directions keep no
 * state between calls: it all lies in the writer or reader and in the record.
 */
#include "framework/data/PublicMemberMapFormatter.h"

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "core/util/MessagePackException.h"
#include "platform/base/Exception.h"

namespace Framework::Online {

namespace {

using Varnok::Serialization::MessagePackException;
using Varnok::Serialization::MessagePackReader;
using Varnok::Serialization::MessagePackWriter;

// Used both to list members for writing and to look them up for reading, so the two directions
// agree on which members count.
constexpr BindingFlags kPublicInstance = BindingFlags::Instance | BindingFlags::Public;

// The members written for a type: public instance fields and readable properties, in order.
std::vector<const MemberInfo*> Members(const TypeInfo* type) {
    std::vector<const MemberInfo*> members;
    for (const MemberInfo* m : type->GetMembers(kPublicInstance)) {
        if (m->MemberType() == MemberTypes::Field) members.push_back(m);
        if (m->MemberType() == MemberTypes::Property) {
            const auto* p = static_cast<const PropertyInfo*>(m);
            // An indexed property needs arguments to be read, and Write passes just the record, so
            // such properties are left out.
            if (p->CanRead() && p->GetIndexParameters().empty()) members.push_back(m);
        }
    }
    return members;
}

// Expects a field or a property: a member of another kind would be cast to PropertyInfo. The
// filter Read gives to FindMember ensures this.
const TypeInfo* MemberType(const MemberInfo* m) {
    return m->MemberType() == MemberTypes::Field ? static_cast<const FieldInfo*>(m)->FieldType()
                                                 : static_cast<const PropertyInfo*>(m)->PropertyType();
}

// Packs the value if its type is exactly T. Otherwise it returns false with nothing written, which
// lets WriteValue try the next type in its chain.
template <class T>
bool WriteIf(MessagePackWriter& w, const Any& v) {
    const T* value = v.TryGet<T>();
    if (!value || v.Type() != TypeOf<T>()) return false;
    if constexpr (std::is_same_v<T, bool>)
        w.PackBoolean(*value);
    else if constexpr (std::is_same_v<T, float>)
        w.PackSingle(*value);
    else if constexpr (std::is_same_v<T, double>)
        w.PackDouble(*value);
    else if constexpr (std::is_same_v<T, std::string>)
        w.PackString(std::string_view(*value));
    else if constexpr (std::is_signed_v<T>)
        w.PackInt64(*value);
    else
        w.PackUInt64(*value);
    return true;
}

void WriteValue(MessagePackWriter& w, const Any& v) {
    if (!v.HasValue()) {
        w.PackNil();
        return;
    }
    const TypeInfo* type = v.Type();
    if (type->IsEnum()) {
        // Enumerations travel as text and ReadValue looks that text up again, so renaming a member
        // makes data written earlier unreadable.
        w.PackString(v.ToString());
        return;
    }
    if (WriteIf<bool>(w, v) || WriteIf<std::int8_t>(w, v) || WriteIf<std::uint8_t>(w, v) || WriteIf<std::int16_t>(w, v) ||
        WriteIf<std::uint16_t>(w, v) || WriteIf<std::int32_t>(w, v) || WriteIf<std::uint32_t>(w, v) ||
        WriteIf<std::int64_t>(w, v) || WriteIf<std::uint64_t>(w, v) || WriteIf<float>(w, v) || WriteIf<double>(w, v) ||
        WriteIf<std::string>(w, v))
        return;
    if (type->IsClass() || (type->IsValueType() && !type->IsPrimitive())) {
        PublicMemberMap::Write(w, v);
        return;
    }
    throw Base::NotSupportedException("A value of " + type->FullName() + " has no MessagePack form.");
}

// Reads a T if the wanted type is exactly T. On false the reader has not moved, so the next
// attempt in ReadValue starts at the same value.
template <class T>
bool ReadIf(MessagePackReader& r, const TypeInfo* type, Any& out) {
    if (type != TypeOf<T>()) return false;
    if constexpr (std::is_same_v<T, bool>) {
        out = Any(r.ReadBoolean());
    } else if constexpr (std::is_floating_point_v<T>) {
        // A float member is read as a double and then narrowed to T.
        out = Any(static_cast<T>(r.ReadDouble()));
    } else if constexpr (std::is_same_v<T, std::string>) {
        const std::optional<std::string_view> text = r.ReadStringView();
        out = Any(std::string(text.value_or(std::string_view())));
    } else if constexpr (std::is_signed_v<T>) {
        const std::int64_t v = r.ReadInt64();
        // Checked before the cast, which would otherwise wrap: 200 for an 8-bit signed member is
        // refused instead of turning into -56.
        if (v < std::numeric_limits<T>::min() || v > std::numeric_limits<T>::max())
            throw MessagePackException("The MessagePack integer does not fit " + type->Name() + ".");
        out = Any(static_cast<T>(v));
    } else {
        const std::uint64_t v = r.ReadUInt64();
        // Same rule for unsigned members: 300 for an 8-bit one is refused instead of becoming 44.
        if (v > std::numeric_limits<T>::max()) throw MessagePackException("The MessagePack integer does not fit " + type->Name() + ".");
        out = Any(static_cast<T>(v));
    }
    return true;
}

Any ReadValue(MessagePackReader& r, const TypeInfo* type) {
    Any out;
    if (type->IsEnum()) {
        const std::optional<std::string_view> text = r.ReadStringView();
        const EnumValue* member = text ? type->FindEnumName(*text) : nullptr;
        // An absent text and an unknown name are both refused; there is no fallback to a default
        // member.
        if (!member) throw MessagePackException("\"" + std::string(text.value_or("")) + "\" is not a member of " + type->Name() + ".");
        return Any::EnumValue(type, member->value);
    }
    if (ReadIf<bool>(r, type, out) || ReadIf<std::int8_t>(r, type, out) || ReadIf<std::uint8_t>(r, type, out) ||
        ReadIf<std::int16_t>(r, type, out) || ReadIf<std::uint16_t>(r, type, out) || ReadIf<std::int32_t>(r, type, out) ||
        ReadIf<std::uint32_t>(r, type, out) || ReadIf<std::int64_t>(r, type, out) || ReadIf<std::uint64_t>(r, type, out) ||
        ReadIf<float>(r, type, out) || ReadIf<double>(r, type, out) || ReadIf<std::string>(r, type, out))
        return out;
    if (type->IsClass() || (type->IsValueType() && !type->IsPrimitive())) {
        // The nested record starts as a new default instance, so members missing from its map keep
        // their defaults. Read fills the instance through out.
        out = type->CreateInstance();
        PublicMemberMap::Read(r, out);
        return out;
    }
    throw Base::NotSupportedException("A value of " + type->FullName() + " has no MessagePack form.");
}

}  // namespace

void PublicMemberMap::Write(MessagePackWriter& writer, const Any& record) {
    const std::vector<const MemberInfo*> members = Members(record.Type());
    // The header announces the number of pairs before the first one, so the list must be filtered
    // beforehand and each member in it must yield one key and one value. If WriteValue throws for
    // a later member, the header and earlier pairs have already gone to the writer.
    writer.PackMapHeader(static_cast<std::uint32_t>(members.size()));
    for (const MemberInfo* m : members) {
        writer.PackString(std::string_view(m->Name()));
        WriteValue(writer, m->MemberType() == MemberTypes::Field ? static_cast<const FieldInfo*>(m)->GetValue(record)
                                                                 : static_cast<const PropertyInfo*>(m)->GetValue(record));
    }
}

void PublicMemberMap::Read(MessagePackReader& reader, const Any& target) {
    // A nil in place of the map is consumed and leaves the target as it was.
    if (reader.PeekIsNil()) {
        reader.Skip();
        return;
    }
    const TypeInfo* type = target.Type();
    const std::uint32_t count = reader.ReadMapLength();
    for (std::uint32_t i = 0; i < count; ++i) {
        const std::optional<std::string_view> key = reader.ReadStringView();
        if (!key) throw MessagePackException("A map key of the record is not a string.");
        const MemberInfo* m = type->FindMember(*key, kPublicInstance, MemberTypes::Field | MemberTypes::Property);
        // Write also emits properties that can be read but not set; when they come back, they are
        // passed over here, as are init-only fields.
        const bool writable = m && (m->MemberType() == MemberTypes::Field ? !static_cast<const FieldInfo*>(m)->IsInitOnly()
                                                                          : static_cast<const PropertyInfo*>(m)->CanWrite());
        // Nil does not clear a member: one holding 5 still holds 5 afterwards. Skip must consume
        // the whole value, or the next pass would take part of it for a key.
        if (!writable || reader.PeekIsNil()) {
            reader.Skip();
            continue;
        }
        // Members are set as they are read, so a repeated key takes its last value that is not
        // nil, and an exception leaves the earlier members already changed.
        const Any value = ReadValue(reader, MemberType(m));
        if (m->MemberType() == MemberTypes::Field)
            static_cast<const FieldInfo*>(m)->SetValue(target, value);
        else
            static_cast<const PropertyInfo*>(m)->SetValue(target, value);
    }
}

}  // namespace Framework::Online
