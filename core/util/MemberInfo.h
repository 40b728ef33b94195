#pragma once
// Members of registered types: fields, properties, methods, constructors and events, each
// with its name, declaring type, access, static flag and attributes, and type-erased access
// (read, write, invoke) through Any. Members are created by the registration builders
// (Registration.h) and live as long as the program; hand out plain pointers to them.

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Framework {

class Any;
class TypeInfo;

// Member queries, numbered as the platform numbers them.
enum class BindingFlags : std::int32_t {
    Default = 0,
    Instance = 4,
    Static = 8,
    Public = 16,
    NonPublic = 32,
    FlattenHierarchy = 64,
};
constexpr BindingFlags operator|(BindingFlags a, BindingFlags b) {
    return static_cast<BindingFlags>(static_cast<std::int32_t>(a) | static_cast<std::int32_t>(b));
}
constexpr bool HasFlag(BindingFlags flags, BindingFlags flag) {
    return (static_cast<std::int32_t>(flags) & static_cast<std::int32_t>(flag)) != 0;
}

// Member kinds, as bits of a kind mask.
enum class MemberTypes : std::int32_t {
    Constructor = 1,
    Event = 2,
    Field = 4,
    Method = 8,
    Property = 16,
    TypeInfo = 32,
    Custom = 64,
    NestedType = 128,
    All = 191,
};
constexpr MemberTypes operator|(MemberTypes a, MemberTypes b) {
    return static_cast<MemberTypes>(static_cast<std::int32_t>(a) | static_cast<std::int32_t>(b));
}
constexpr bool HasKind(MemberTypes mask, MemberTypes kind) {
    return (static_cast<std::int32_t>(mask) & static_cast<std::int32_t>(kind)) != 0;
}
// The kind's name: "Constructor", "Event", "Field", "Method", "Property", "TypeInfo", "Custom",
// "NestedType".
std::string_view MemberTypeName(MemberTypes kind);

enum class MemberAccess : std::uint8_t { Public, Protected, Private };

class MemberInfo {
public:
    MemberInfo(const MemberInfo&) = delete;
    MemberInfo& operator=(const MemberInfo&) = delete;
    virtual ~MemberInfo();

    const std::string& Name() const { return _name; }
    MemberTypes MemberType() const { return _kind; }
    // The type that declares the member (absent for a type that is not nested).
    const TypeInfo* DeclaringType() const { return _declaringType; }
    MemberAccess Access() const { return _access; }
    bool IsPublic() const { return _access == MemberAccess::Public; }
    virtual bool IsStatic() const { return _isStatic; }

    // The attributes written on this member, in registration order.
    const std::vector<Any>& Attributes() const;
    // The attributes of `attributeType` (or derived from it). With `inherit`, a type also
    // gives those of its base types whose attribute class is inherited.
    virtual std::vector<Any> GetCustomAttributes(const TypeInfo* attributeType, bool inherit) const;
    bool IsDefined(const TypeInfo* attributeType, bool inherit) const;

    // Registration only.
    void AddAttribute(Any attribute);

protected:
    MemberInfo(MemberTypes kind, std::string name, const TypeInfo* declaringType, MemberAccess access, bool isStatic);

    std::string _name;
    MemberTypes _kind;
    const TypeInfo* _declaringType;
    MemberAccess _access;
    bool _isStatic;
    std::unique_ptr<std::vector<Any>> _attributes;

    friend class TypeInfo;
    template <class T>
    friend class TypeBuilder;
};

class FieldInfo final : public MemberInfo {
public:
    // The object pointer handed to the accessors already points at the declaring type
    // (nullptr for a static field); `target` is the object as given, for aliasing.
    using Getter = std::function<Any(const Any& target, void* self)>;
    using Setter = std::function<void(void* self, const Any& value)>;

    FieldInfo(std::string name, const TypeInfo* declaringType, const TypeInfo* fieldType, MemberAccess access,
              bool isStatic, Getter getter, Setter setter);

    const TypeInfo* FieldType() const { return _fieldType; }
    bool IsInitOnly() const { return !_setter; }
    // Reads the field of `target` (ignored for a static field). A missing or unfitting target
    // is an ArgumentException.
    Any GetValue(const Any& target) const;
    // Writes the field; a value that does not fit the field is an ArgumentException.
    void SetValue(const Any& target, const Any& value) const;
    // Reads the field for a look only: a text (or an optional text) is referred to where it
    // is instead of copied into a box of its own; other values as GetValue gives them. The
    // Any is valid while the target lives and the field is not changed; never write through it.
    Any ReadInPlace(const Any& target) const;

    // Registration only.
    void SetInPlaceGetter(Getter getter) { _inPlaceGetter = std::move(getter); }

private:
    const TypeInfo* _fieldType;
    Getter _getter;
    Getter _inPlaceGetter;
    Setter _setter;
};

class ParameterInfo {
public:
    ParameterInfo(const TypeInfo* type, std::string name, int position);
    ParameterInfo(ParameterInfo&&) noexcept;
    ParameterInfo& operator=(ParameterInfo&&) noexcept;
    ~ParameterInfo();

    const TypeInfo* ParameterType() const { return _type; }
    const std::string& Name() const { return _name; }
    int Position() const { return _position; }
    bool HasDefaultValue() const { return _hasDefault; }
    bool IsOptional() const { return _hasDefault; }
    const Any& DefaultValue() const;
    // The variable-argument (params array) marker.
    bool IsParams() const;
    const std::vector<Any>& Attributes() const { return _attributes; }
    std::vector<Any> GetCustomAttributes(const TypeInfo* attributeType) const;

    // Registration only.
    void SetDefault(Any value);
    void AddAttribute(Any attribute);

private:
    const TypeInfo* _type;
    std::string _name;
    int _position;
    bool _hasDefault = false;
    std::unique_ptr<Any> _default;
    std::vector<Any> _attributes;
};

class MethodInfo : public MemberInfo {
public:
    // Called with exactly one argument per parameter (defaults already filled in).
    using Invoker = std::function<Any(const Any& target, void* self, const Any* args)>;

    MethodInfo(std::string name, const TypeInfo* declaringType, const TypeInfo* returnType,
               std::vector<ParameterInfo> parameters, MemberAccess access, bool isStatic, Invoker invoker);

    const TypeInfo* ReturnType() const { return _returnType; }
    std::span<const ParameterInfo> GetParameters() const { return _parameters; }
    std::span<ParameterInfo> MutableParameters() { return _parameters; }
    // Calls the method on `target` (ignored when static). Missing trailing arguments take
    // their parameters' defaults; a wrong count is an ArgumentException "Parameter count
    // mismatch.", an argument that does not fit its parameter an ArgumentException. Errors
    // raised by the method itself reach the caller unchanged.
    Any Invoke(const Any& target, std::span<const Any> args) const;
    Any Invoke(const Any& target, std::initializer_list<Any> args) const;

    // --- Generic methods --------------------------------------------------------------------
    // A generic method definition has open generic parameters (types with
    // IsGenericParameter) and no invoker of its own; its closed forms, one per list of type
    // arguments, are registered with it (C++ instantiates them when the program is built).
    bool IsGenericMethod() const { return !_genericArguments.empty(); }
    bool IsGenericMethodDefinition() const { return IsGenericMethod() && _genericDefinition == nullptr; }
    // Whether a generic parameter is still open (the definition, not a closed form).
    bool ContainsGenericParameters() const { return IsGenericMethodDefinition(); }
    // The definition's generic parameters, or a closed form's type arguments.
    std::span<const TypeInfo* const> GetGenericArguments() const { return _genericArguments; }
    // The definition of a closed form (itself for a definition); absent when not generic.
    const MethodInfo* GetGenericMethodDefinition() const;
    // The closed form over `typeArguments`. A count that differs from the generic parameters'
    // is an ArgumentException; a list no closed form was registered for a NotSupportedException.
    const MethodInfo* MakeGenericMethod(std::span<const TypeInfo* const> typeArguments) const;
    const MethodInfo* MakeGenericMethod(std::initializer_list<const TypeInfo*> typeArguments) const;

    // Registration only.
    void SetGenericParameters(std::vector<const TypeInfo*> parameters);
    void AddClosedForm(std::unique_ptr<MethodInfo> closed, std::vector<const TypeInfo*> typeArguments);

protected:
    MethodInfo(MemberTypes kind, std::string name, const TypeInfo* declaringType, const TypeInfo* returnType,
               std::vector<ParameterInfo> parameters, MemberAccess access, bool isStatic, Invoker invoker);
    Any Call(const Any& target, void* self, std::span<const Any> args) const;

private:
    const TypeInfo* _returnType;
    std::vector<ParameterInfo> _parameters;
    Invoker _invoker;
    std::vector<const TypeInfo*> _genericArguments;
    const MethodInfo* _genericDefinition = nullptr;
    std::vector<std::unique_ptr<MethodInfo>> _closedForms;
};

class ConstructorInfo final : public MethodInfo {
public:
    ConstructorInfo(const TypeInfo* declaringType, std::vector<ParameterInfo> parameters, MemberAccess access,
                    Invoker invoker);
    // Creates a new object of the declaring type.
    Any Invoke(std::span<const Any> args) const;
    Any Invoke(std::initializer_list<Any> args) const;
};

class PropertyInfo final : public MemberInfo {
public:
    PropertyInfo(std::string name, const TypeInfo* declaringType, const TypeInfo* propertyType,
                 std::unique_ptr<MethodInfo> getter, std::unique_ptr<MethodInfo> setter);

    const TypeInfo* PropertyType() const { return _propertyType; }
    bool CanRead() const { return _getter != nullptr; }
    bool CanWrite() const { return _setter != nullptr; }
    // The accessors ("get_Name", "set_Name"), public ones only unless `nonPublic`.
    const MethodInfo* GetGetMethod(bool nonPublic = false) const;
    const MethodInfo* GetSetMethod(bool nonPublic = false) const;
    // Static when one of its accessors is.
    bool IsStatic() const override;
    // Reads through the getter of any access; no getter is an ArgumentException.
    Any GetValue(const Any& target) const;
    // Writes through the setter of any access; no setter is an ArgumentException.
    void SetValue(const Any& target, const Any& value) const;
    // Reads the value for a look only, without copying it: a getter that yields a reference
    // (to a member, or to a value the object keeps), or a property given an in-place reader
    // when it was registered, hands out an Any that refers to the value where it is, with no
    // box of its own. The Any is valid while the target lives and the value is not changed;
    // never write through it. Any other getter's value is boxed as GetValue boxes it.
    Any ReadInPlace(const Any& target) const;
    // The index parameters of an indexer (none for an ordinary property).
    std::span<const ParameterInfo> GetIndexParameters() const;
    // An indexer's value at `index` (one value per index parameter), and its write.
    Any GetValue(const Any& target, std::span<const Any> index) const;
    void SetValue(const Any& target, const Any& value, std::span<const Any> index) const;

    // Registration only. The in-place reader gets the object as the getter would
    // (nullptr for a static property).
    MethodInfo* MutableSetter() { return _setter.get(); }
    using InPlaceReader = std::function<Any(const Any& target, void* self)>;
    void SetInPlaceReader(InPlaceReader reader) { _inPlaceReader = std::move(reader); }

private:
    const TypeInfo* _propertyType;
    std::unique_ptr<MethodInfo> _getter;
    std::unique_ptr<MethodInfo> _setter;
    InPlaceReader _inPlaceReader;
};

class EventInfo final : public MemberInfo {
public:
    using Accessor = std::function<void(void* self, const Any& handler)>;

    EventInfo(std::string name, const TypeInfo* declaringType, const TypeInfo* handlerType, MemberAccess access,
              bool isStatic, Accessor adder, Accessor remover);

    const TypeInfo* EventHandlerType() const { return _handlerType; }
    void AddEventHandler(const Any& target, const Any& handler) const;
    void RemoveEventHandler(const Any& target, const Any& handler) const;

private:
    const TypeInfo* _handlerType;
    Accessor _adder;
    Accessor _remover;
};

}  // namespace Framework
