/*
 * Implements the parts of the dynamic value that work from run-time type descriptions instead of
 * template types. Factories fill either the inline bytes or the object pointer with its owner, and
 * PointerTo later picks its conversion rule by which of the two is in use. Text and equality go
 * first to the operations of the held type and fall back when it has none.
 */
#include "core/util/Any.h"

#include "core/util/TypeRegistry.h"

namespace Framework {

namespace Internal {

const TypeInfo* FindRegisteredType(const std::type_info& type) { return TypeRegistry::Instance().Find(type); }

[[noreturn]] void ThrowInvalidCast(const TypeInfo* from, const TypeInfo* to) {
    if (!from) throw Base::InvalidCastException("Unable to cast an absent value to type '" + to->FullName() + "'.");
    throw Base::InvalidCastException("Unable to cast object of type '" + from->FullName() + "' to type '" +
                                     to->FullName() + "'.");
}

[[noreturn]] void ThrowArgumentMismatch(const TypeInfo* from, const TypeInfo* to) {
    throw Base::ArgumentException("Object of type '" + (from ? from->FullName() : std::string("null")) +
                                  "' cannot be converted to type '" + to->FullName() + "'.");
}

const TypeInfo* ObjectType() { return TypeOf<Any>(); }

}  // namespace Internal

namespace {
// Byte width for an enum's underlying type; whatever is not listed, such as the 64-bit integers,
// gets 8.
std::size_t InlineSize(const TypeInfo* t) {
    if (t == TypeOf<std::int8_t>() || t == TypeOf<std::uint8_t>() || t == TypeOf<bool>()) return 1;
    if (t == TypeOf<std::int16_t>() || t == TypeOf<std::uint16_t>() || t == TypeOf<char16_t>()) return 2;
    if (t == TypeOf<std::int32_t>() || t == TypeOf<std::uint32_t>() || t == TypeOf<float>()) return 4;
    return 8;
}
}  // namespace

Any Any::FromPointer(const TypeInfo* type, std::shared_ptr<void> owner, void* object) {
    Any a;
    // A null object or type gives an absent value, and `owner` is let go on return.
    if (!object || !type) return a;
    a._type = type;
    a._object = object;
    a._owner = std::move(owner);
    return a;
}

Any Any::EnumValue(const TypeInfo* enumType, std::int64_t value) {
    Any a;
    const TypeInfo* underlying = enumType ? enumType->GetEnumUnderlyingType() : nullptr;
    // A null `enumType` ends here too. Past this point -1 over a 16-bit type stores FF FF and
    // leaves the other six bytes zero.
    if (!underlying) throw Base::ArgumentException("Type provided must be an Enum.", "enumType");
    // Little-endian: the low bytes of the 64-bit value are the value in the smaller width.
    a.SetInline(enumType, &value, InlineSize(underlying));
    return a;
}

void* Any::PointerTo(const TypeInfo* type) const {
    if (!_type || !type) return nullptr;
    if (_type == type) return Data();
    if (_inlined) {
        // An enum value reads as its underlying integer, and an integer as an enum over it.
        if (_type->IsEnum() && _type->GetEnumUnderlyingType() == type) return Data();
        if (type->IsEnum() && type->GetEnumUnderlyingType() == _type) return Data();
        return nullptr;
    }
    // The result can differ from Data(), since a base part need not start where the whole object
    // does.
    return _type->UpcastTo(Data(), type);
}

std::string Any::ToString() const {
    if (!_type) return {};
    if (_type->Ops().toText) return _type->Ops().toText(*this);
    return _type->ToString();
}

bool Any::Equals(const Any& other) const {
    if (!_type || !other._type) return !_type && !other._type;
    // Types must match exactly: an int32 1 and an int64 1 are unequal.
    if (_type != other._type) return false;
    if (_type->Ops().equals) return _type->Ops().equals(*this, other);
    return ReferenceEquals(other);
}

}  // namespace Framework
