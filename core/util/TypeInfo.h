#pragma once
// The run-time description of one type: names in the platform's form, kind flags, base
// type and interfaces, generic definition and arguments, array element and rank, enum
// values, attributes and members in declaration order. Every type has exactly one
// TypeInfo, owned by the registry (TypeRegistry.h) for the whole run: compare types by
// pointer. Types are described by the registration builders (Registration.h).

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "core/util/MemberInfo.h"

namespace Framework {

class Module;
class TypeRegistry;
namespace Internal {
struct BuilderAccess;
}

// One named value of an enumeration.
struct EnumValue {
    std::string name;
    std::int64_t value;
};

// A callable that takes its arguments, and gives its answer, as Any values: what a delegate
// type can be made from (script functions reach host callbacks this way).
using AnyCallable = std::function<Any(std::span<const Any> args)>;

// Type-erased operations on values of a type, filled by the registration of its C++ type.
struct TypeOps {
    // A new object made by the parameterless constructor (or the default value).
    std::function<Any()> create;
    // The text form of a value of the type.
    std::function<std::string(const Any& value)> toText;
    // Value equality (reference identity when the type has none).
    std::function<bool(const Any& a, const Any& b)> equals;
    // Arrays: a new array of n default elements, its length, and element access.
    std::function<Any(std::size_t length)> newArray;
    std::function<std::size_t(const void* array)> length;
    std::function<Any(const Any& array, const void* self, std::size_t i)> getItem;
    std::function<void(void* array, std::size_t i, const Any& value)> setItem;
    // Lists: removal of the item at i (an index out of range is an ArgumentOutOfRangeException;
    // an array refuses every removal with a NotSupportedException and stays unchanged).
    std::function<void(void* list, std::size_t i)> removeAt;
    // Maps: each entry's key and value in the map's order, and the write of one entry
    // (added, or replacing the value of an existing key).
    using EntryVisitor = std::function<void(const Any& key, const Any& value)>;
    std::function<void(const Any& map, const void* self, const EntryVisitor& visit)> forEachEntry;
    // Maps whose forEachEntry boxes copies of the entries' texts: the same walk with every
    // text referenced in place, so a reader that only looks allocates nothing. Those Anys are
    // valid during the visit only (a visitor that keeps a key or value copies it). Where it is
    // absent, forEachEntry already gives no copies to make.
    std::function<void(const Any& map, const void* self, const EntryVisitor& visit)> forEachEntryInPlace;
    std::function<void(void* map, const Any& key, const Any& value)> setEntry;
    // Maps: the number of entries, and the removal of one key (false when it is not there).
    std::function<std::size_t(const void* map)> count;
    std::function<bool(void* map, const Any& key)> removeKey;
    // The array type whose elements are of this type, made on first use.
    std::function<const TypeInfo*()> arrayType;
    // Delegate types: a delegate value that calls `callable`, and the call of a delegate value.
    std::function<Any(AnyCallable callable)> makeDelegate;
    std::function<Any(const Any& delegate, std::span<const Any> args)> invokeDelegate;
};

class TypeInfo final : public MemberInfo {
public:
    enum Flags : std::uint32_t {
        ValueTypeFlag = 1u << 0,
        EnumFlag = 1u << 1,
        ArrayFlag = 1u << 2,
        InterfaceFlag = 1u << 3,
        AbstractFlag = 1u << 4,
        SealedFlag = 1u << 5,
        GenericParameterFlag = 1u << 6,
        DelegateFlag = 1u << 7,
        PrimitiveFlag = 1u << 8,
        // Held by value in an Any (a small scalar copied bit for bit).
        InlineFlag = 1u << 9,
        // Copied when read from a field (value types and texts); other objects are referenced.
        ByCopyFlag = 1u << 10,
        AttributeNotInheritedFlag = 1u << 11,
    };

    // --- Names -------------------------------------------------------------------------
    // The simple name: "Int32", "Pool`1", "Inner", "Int32[]".
    // Name() is MemberInfo::Name().
    const std::string& Namespace() const { return _namespace; }
    // "System.Int32", "Ns.Outer+Inner", "Framework.Pool`1[[System.String, mscorlib, ...]]";
    // the open definition "Framework.Pool`1"; a generic parameter "T".
    const std::string& FullName() const;
    // The platform's text form: as FullName, but generic arguments written by their text
    // form in single brackets: "Framework.Pool`1[System.String]".
    const std::string& ToString() const;
    // FullName followed by ", " and the module's full name.
    std::string AssemblyQualifiedName() const;
    const Module* GetModule() const;

    // --- Kind --------------------------------------------------------------------------
    bool IsValueType() const { return Has(ValueTypeFlag); }
    bool IsClass() const { return !IsValueType() && !IsInterface() && !IsGenericParameter(); }
    bool IsEnum() const { return Has(EnumFlag); }
    bool IsArray() const { return Has(ArrayFlag); }
    bool IsInterface() const { return Has(InterfaceFlag); }
    // Static classes count as abstract.
    bool IsAbstract() const { return Has(AbstractFlag); }
    bool IsSealed() const { return Has(SealedFlag); }
    bool IsPrimitive() const { return Has(PrimitiveFlag); }
    bool IsDelegate() const { return Has(DelegateFlag); }
    bool IsNested() const { return _declaringType != nullptr; }
    bool IsGenericParameter() const { return Has(GenericParameterFlag); }
    // An open definition or a closed generic type.
    bool IsGenericType() const { return !_genericArguments.empty(); }
    bool IsGenericTypeDefinition() const { return IsGenericType() && _genericDefinition == this; }
    bool ContainsGenericParameters() const;
    bool IsInline() const { return Has(InlineFlag); }
    bool IsByCopy() const { return Has(ByCopyFlag); }
    std::uint32_t FlagBits() const { return _flags; }

    const TypeInfo* BaseType() const { return _baseType; }
    const TypeInfo* GetElementType() const { return _elementType; }
    int GetArrayRank() const { return _rank; }
    const TypeInfo* GetGenericTypeDefinition() const { return _genericDefinition; }
    std::span<const TypeInfo* const> GetGenericArguments() const { return _genericArguments; }
    // The position of a generic parameter in its definition's list.
    int GenericParameterPosition() const { return _rank; }
    const TypeInfo* GetEnumUnderlyingType() const { return IsEnum() ? _elementType : nullptr; }
    std::span<const EnumValue> GetEnumValues() const { return _enumValues; }
    // The name of an enum value, or absent when no named value has it.
    const EnumValue* FindEnumValue(std::int64_t value) const;
    const EnumValue* FindEnumName(std::string_view name) const;
    // T for Nullable<T> (std::optional<T>), else absent.
    const TypeInfo* GetNullableUnderlyingType() const { return _nullableUnderlying; }

    // --- Relations ---------------------------------------------------------------------
    // Every interface the type implements or extends, inherited ones included, each once.
    std::span<const TypeInfo* const> GetInterfaces() const;
    bool ImplementsInterface(const TypeInfo* interfaceType) const;
    // A value of type `other` can be stored where this type is expected: the same type,
    // a base class, an implemented interface, the root object type, Nullable<T> from T,
    // and arrays of references by their element types.
    bool IsAssignableFrom(const TypeInfo* other) const;
    bool IsSubclassOf(const TypeInfo* other) const;
    // The pointer to the `target` part of an object of this type, or null when the type
    // does not reach `target` through registered C++ bases.
    void* UpcastTo(void* self, const TypeInfo* target) const;

    // --- Members -----------------------------------------------------------------------
    // The members declared by this type, in declaration order (nested types included).
    std::span<const MemberInfo* const> DeclaredMembers() const { return _declared; }
    // Members under binding flags, own first in declaration order, then those inherited
    // from each base type in turn (public and protected ones; static ones only with
    // FlattenHierarchy). Constructors and nested types are never inherited. A query must
    // name Instance and/or Static and Public and/or NonPublic, else it finds nothing.
    std::vector<const MemberInfo*> GetMembers(BindingFlags flags) const;
    // The members with this name (exact), in the same order.
    std::vector<const MemberInfo*> GetMember(std::string_view name, BindingFlags flags,
                                             MemberTypes kinds = MemberTypes::All) const;
    // The first member of that name and kind under the flags, or absent. Allocates nothing.
    const MemberInfo* FindMember(std::string_view name, BindingFlags flags, MemberTypes kinds = MemberTypes::All) const;
    const FieldInfo* GetField(std::string_view name, BindingFlags flags = DefaultLookup) const;
    const PropertyInfo* GetProperty(std::string_view name, BindingFlags flags = DefaultLookup) const;
    const EventInfo* GetEvent(std::string_view name, BindingFlags flags = DefaultLookup) const;
    // The first method of that name; `GetMethods` lists every overload.
    const MethodInfo* GetMethod(std::string_view name, BindingFlags flags = DefaultLookup) const;
    std::vector<const MethodInfo*> GetMethods(BindingFlags flags = DefaultLookup) const;
    std::vector<const MethodInfo*> GetMethods(std::string_view name, BindingFlags flags) const;
    std::vector<const ConstructorInfo*> GetConstructors(BindingFlags flags = BindingFlags::Instance |
                                                                           BindingFlags::Public) const;
    const ConstructorInfo* GetConstructor(std::span<const TypeInfo* const> parameterTypes,
                                          BindingFlags flags = BindingFlags::Instance | BindingFlags::Public) const;
    const TypeInfo* GetNestedType(std::string_view name, BindingFlags flags = BindingFlags::Public) const;
    std::vector<const TypeInfo*> GetNestedTypes(BindingFlags flags = BindingFlags::Public) const;

    static constexpr BindingFlags DefaultLookup = BindingFlags::Instance | BindingFlags::Static | BindingFlags::Public;

    // --- Attributes --------------------------------------------------------------------
    // The type's attributes of `attributeType`; with `inherit`, also those of its base
    // types whose attribute class is inherited (the default for attribute classes).
    std::vector<Any> GetCustomAttributes(const TypeInfo* attributeType, bool inherit) const override;

    // --- Values ------------------------------------------------------------------------
    // A new object through the parameterless constructor (public or not), the default
    // value for a value type. A type without one is an InvalidOperationException.
    Any CreateInstance() const;
    // The array type of this element type (rank 1), made on first use; absent when the
    // element type cannot have arrays.
    const TypeInfo* MakeArrayType() const;
    // The array type of this element type with `rank` dimensions ("Int32[,]" for 2), made
    // once per rank; rank 1 is MakeArrayType() where that has one. Arrays of two or more
    // dimensions, and those of element types that cannot have arrays (arrays of arrays), only
    // describe the type: they have no values. Absent for a rank below 1.
    const TypeInfo* MakeArrayType(int rank) const;
    // A new array of `length` default elements of this element type. An element type
    // without arrays is a NotSupportedException.
    Any CreateArray(std::size_t length) const;
    // A delegate value of this delegate type that calls `callable` with its arguments as Any
    // values and converts the callable's answer to the delegate's result type. Not a
    // delegate type: a NotSupportedException.
    Any CreateDelegate(AnyCallable callable) const;
    // Calls a delegate value of this type with arguments given as Any values (converted to
    // its parameter types as MethodInfo::Invoke does); its answer as an Any (absent for void).
    // A value of another type, or a wrong argument count, is an ArgumentException; an empty
    // delegate a NullReferenceException.
    Any InvokeDelegate(const Any& delegate, std::span<const Any> args) const;
    const TypeOps& Ops() const { return _ops; }
    // The C++ type described, when there is one (descriptive types have none).
    const std::type_info* CppType() const { return _cppType; }

private:
    friend class TypeRegistry;
    template <class T>
    friend class TypeBuilder;
    friend class MemberInfo;
    friend struct Internal::BuilderAccess;

    struct Link {
        const TypeInfo* type;
        void* (*upcast)(void*);
    };

    explicit TypeInfo(std::string name);
    bool Has(Flags f) const { return (_flags & f) != 0; }
    void ComputeNames() const;
    void ComputeInterfaces() const;
    void AddMember(std::unique_ptr<MemberInfo> member);
    void AddNested(const TypeInfo* nested);
    static bool Matches(const MemberInfo& m, BindingFlags flags, bool inherited);
    template <class F>
    bool ForEachMember(BindingFlags flags, F&& visit) const;
    template <class F>
    bool ForEachNamed(std::string_view name, BindingFlags flags, F&& visit) const;

    std::string _namespace;
    std::uint32_t _flags = 0;
    const Module* _module = nullptr;
    const TypeInfo* _baseType = nullptr;
    void* (*_baseUpcast)(void*) = nullptr;
    std::vector<Link> _declaredInterfaces;
    const TypeInfo* _elementType = nullptr;  // arrays; the underlying type of an enum
    int _rank = 0;                           // arrays; a generic parameter's position
    const TypeInfo* _genericDefinition = nullptr;
    std::vector<const TypeInfo*> _genericArguments;
    const TypeInfo* _nullableUnderlying = nullptr;
    std::vector<EnumValue> _enumValues;
    const std::type_info* _cppType = nullptr;
    TypeOps _ops;
    mutable std::atomic<const TypeInfo*> _arrayType{nullptr};

    std::vector<std::unique_ptr<MemberInfo>> _owned;
    std::vector<const MemberInfo*> _declared;
    struct NameHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const noexcept { return std::hash<std::string_view>{}(s); }
    };
    std::unordered_map<std::string, std::vector<const MemberInfo*>, NameHash, std::equal_to<>> _byName;

    bool _published = false;        // findable by name; guarded by the registry's lock
    bool _shapeFromClosed = false;  // a generic definition that took a closed form's bases
    mutable std::once_flag _namesOnce;
    mutable std::string _fullName;
    mutable std::string _text;
    mutable std::once_flag _interfacesOnce;
    mutable std::vector<const TypeInfo*> _allInterfaces;
};

}  // namespace Framework
