#include "core/util/MemberInfo.h"

#include <algorithm>
#include <vector>

#include "core/util/Any.h"
#include "platform/base/Exception.h"

namespace Framework {

namespace {

const std::vector<Any>& NoAttributes() {
    static const std::vector<Any> none;
    return none;
}

// The object pointer a member works on: null for a static member; the declaring type's
// part of `target` otherwise.
void* SelfOf(const MemberInfo& member, const Any& target) {
    if (member.IsStatic()) return nullptr;
    if (!target.HasValue()) throw Base::ArgumentException("Non-static member requires a target.", "target");
    void* self = target.PointerTo(member.DeclaringType());
    if (!self) throw Base::ArgumentException("Object does not match target type.", "target");
    return self;
}

std::vector<Any> Filter(const std::vector<Any>& attributes, const TypeInfo* attributeType) {
    std::vector<Any> out;
    for (const Any& a : attributes) {
        if (!attributeType || attributeType->IsAssignableFrom(a.Type())) out.push_back(a);
    }
    return out;
}

}  // namespace

std::string_view MemberTypeName(MemberTypes kind) {
    switch (kind) {
        case MemberTypes::Constructor: return "Constructor";
        case MemberTypes::Event: return "Event";
        case MemberTypes::Field: return "Field";
        case MemberTypes::Method: return "Method";
        case MemberTypes::Property: return "Property";
        case MemberTypes::TypeInfo: return "TypeInfo";
        case MemberTypes::Custom: return "Custom";
        case MemberTypes::NestedType: return "NestedType";
        case MemberTypes::All: return "All";
    }
    return "Custom";
}

MemberInfo::MemberInfo(MemberTypes kind, std::string name, const TypeInfo* declaringType, MemberAccess access,
                       bool isStatic)
    : _name(std::move(name)), _kind(kind), _declaringType(declaringType), _access(access), _isStatic(isStatic) {}

MemberInfo::~MemberInfo() = default;

const std::vector<Any>& MemberInfo::Attributes() const { return _attributes ? *_attributes : NoAttributes(); }

std::vector<Any> MemberInfo::GetCustomAttributes(const TypeInfo* attributeType, bool) const {
    return Filter(Attributes(), attributeType);
}

bool MemberInfo::IsDefined(const TypeInfo* attributeType, bool inherit) const {
    return !GetCustomAttributes(attributeType, inherit).empty();
}

void MemberInfo::AddAttribute(Any attribute) {
    if (!_attributes) _attributes = std::make_unique<std::vector<Any>>();
    _attributes->push_back(std::move(attribute));
}

// --- Fields ----------------------------------------------------------------------------------

FieldInfo::FieldInfo(std::string name, const TypeInfo* declaringType, const TypeInfo* fieldType, MemberAccess access,
                     bool isStatic, Getter getter, Setter setter)
    : MemberInfo(MemberTypes::Field, std::move(name), declaringType, access, isStatic),
      _fieldType(fieldType),
      _getter(std::move(getter)),
      _setter(std::move(setter)) {}

Any FieldInfo::GetValue(const Any& target) const { return _getter(target, SelfOf(*this, target)); }

Any FieldInfo::ReadInPlace(const Any& target) const {
    if (!_inPlaceGetter) return GetValue(target);
    return _inPlaceGetter(target, SelfOf(*this, target));
}

void FieldInfo::SetValue(const Any& target, const Any& value) const {
    if (!_setter) throw Base::ArgumentException("The field '" + Name() + "' cannot be written.");
    _setter(SelfOf(*this, target), value);
}

// --- Parameters ------------------------------------------------------------------------------

ParameterInfo::ParameterInfo(const TypeInfo* type, std::string name, int position)
    : _type(type), _name(std::move(name)), _position(position) {}
ParameterInfo::ParameterInfo(ParameterInfo&&) noexcept = default;
ParameterInfo& ParameterInfo::operator=(ParameterInfo&&) noexcept = default;
ParameterInfo::~ParameterInfo() = default;

const Any& ParameterInfo::DefaultValue() const {
    static const Any none;
    return _default ? *_default : none;
}

bool ParameterInfo::IsParams() const {
    const TypeInfo* marker = TypeOf<ParamArrayAttribute>();
    for (const Any& a : _attributes) {
        if (a.Type() == marker) return true;
    }
    return false;
}

std::vector<Any> ParameterInfo::GetCustomAttributes(const TypeInfo* attributeType) const {
    return Filter(_attributes, attributeType);
}

void ParameterInfo::SetDefault(Any value) {
    _default = std::make_unique<Any>(std::move(value));
    _hasDefault = true;
}

void ParameterInfo::AddAttribute(Any attribute) { _attributes.push_back(std::move(attribute)); }

// --- Methods and constructors ----------------------------------------------------------------

MethodInfo::MethodInfo(std::string name, const TypeInfo* declaringType, const TypeInfo* returnType,
                       std::vector<ParameterInfo> parameters, MemberAccess access, bool isStatic, Invoker invoker)
    : MethodInfo(MemberTypes::Method, std::move(name), declaringType, returnType, std::move(parameters), access,
                 isStatic, std::move(invoker)) {}

MethodInfo::MethodInfo(MemberTypes kind, std::string name, const TypeInfo* declaringType, const TypeInfo* returnType,
                       std::vector<ParameterInfo> parameters, MemberAccess access, bool isStatic, Invoker invoker)
    : MemberInfo(kind, std::move(name), declaringType, access, isStatic),
      _returnType(returnType),
      _parameters(std::move(parameters)),
      _invoker(std::move(invoker)) {}

Any MethodInfo::Call(const Any& target, void* self, std::span<const Any> args) const {
    if (!_invoker)
        throw Base::InvalidOperationException(
            "Late bound operations cannot be performed on types or methods for which ContainsGenericParameters is "
            "true.");
    const std::size_t n = _parameters.size();
    if (args.size() == n) return _invoker(target, self, args.data());
    if (args.size() > n || !_parameters[args.size()].HasDefaultValue())
        throw Base::ArgumentException("Parameter count mismatch.");
    std::vector<Any> full(args.begin(), args.end());
    for (std::size_t i = args.size(); i < n; ++i) {
        if (!_parameters[i].HasDefaultValue()) throw Base::ArgumentException("Parameter count mismatch.");
        full.push_back(_parameters[i].DefaultValue());
    }
    return _invoker(target, self, full.data());
}

Any MethodInfo::Invoke(const Any& target, std::span<const Any> args) const {
    return Call(target, SelfOf(*this, target), args);
}

Any MethodInfo::Invoke(const Any& target, std::initializer_list<Any> args) const {
    return Invoke(target, std::span<const Any>(args.begin(), args.size()));
}

const MethodInfo* MethodInfo::GetGenericMethodDefinition() const {
    if (!IsGenericMethod()) return nullptr;
    return _genericDefinition ? _genericDefinition : this;
}

const MethodInfo* MethodInfo::MakeGenericMethod(std::span<const TypeInfo* const> typeArguments) const {
    if (!IsGenericMethodDefinition())
        throw Base::InvalidOperationException("'" + Name() + "' is not a generic method definition.");
    if (typeArguments.size() != _genericArguments.size())
        throw Base::ArgumentException("The number of generic arguments provided doesn't equal the arity of the "
                                      "generic method definition.",
                                      "typeArguments");
    for (const auto& closed : _closedForms) {
        if (std::ranges::equal(closed->_genericArguments, typeArguments)) return closed.get();
    }
    throw Base::NotSupportedException("The generic method '" + Name() +
                                      "' has no registered form over these type arguments.");
}

const MethodInfo* MethodInfo::MakeGenericMethod(std::initializer_list<const TypeInfo*> typeArguments) const {
    return MakeGenericMethod(std::span<const TypeInfo* const>(typeArguments.begin(), typeArguments.size()));
}

void MethodInfo::SetGenericParameters(std::vector<const TypeInfo*> parameters) {
    _genericArguments = std::move(parameters);
}

void MethodInfo::AddClosedForm(std::unique_ptr<MethodInfo> closed, std::vector<const TypeInfo*> typeArguments) {
    closed->_genericArguments = std::move(typeArguments);
    closed->_genericDefinition = this;
    _closedForms.push_back(std::move(closed));
}

ConstructorInfo::ConstructorInfo(const TypeInfo* declaringType, std::vector<ParameterInfo> parameters,
                                 MemberAccess access, Invoker invoker)
    : MethodInfo(MemberTypes::Constructor, ".ctor", declaringType, declaringType, std::move(parameters), access,
                 false, std::move(invoker)) {}

Any ConstructorInfo::Invoke(std::span<const Any> args) const { return Call(Any(), nullptr, args); }

Any ConstructorInfo::Invoke(std::initializer_list<Any> args) const {
    return Invoke(std::span<const Any>(args.begin(), args.size()));
}

// --- Properties ------------------------------------------------------------------------------

PropertyInfo::PropertyInfo(std::string name, const TypeInfo* declaringType, const TypeInfo* propertyType,
                           std::unique_ptr<MethodInfo> getter, std::unique_ptr<MethodInfo> setter)
    : MemberInfo(MemberTypes::Property, std::move(name), declaringType,
                 getter ? getter->Access() : setter->Access(), false),
      _propertyType(propertyType),
      _getter(std::move(getter)),
      _setter(std::move(setter)) {}

const MethodInfo* PropertyInfo::GetGetMethod(bool nonPublic) const {
    return _getter && (nonPublic || _getter->IsPublic()) ? _getter.get() : nullptr;
}

const MethodInfo* PropertyInfo::GetSetMethod(bool nonPublic) const {
    return _setter && (nonPublic || _setter->IsPublic()) ? _setter.get() : nullptr;
}

bool PropertyInfo::IsStatic() const { return _getter ? _getter->IsStatic() : _setter->IsStatic(); }

Any PropertyInfo::GetValue(const Any& target) const {
    if (!_getter) throw Base::ArgumentException("Property Get method was not found.");
    return _getter->Invoke(target, std::span<const Any>());
}

Any PropertyInfo::ReadInPlace(const Any& target) const {
    if (!_getter || !_inPlaceReader) return GetValue(target);
    return _inPlaceReader(target, SelfOf(*_getter, target));
}

void PropertyInfo::SetValue(const Any& target, const Any& value) const {
    if (!_setter) throw Base::ArgumentException("Property set method not found.");
    _setter->Invoke(target, std::span<const Any>(&value, 1));
}

std::span<const ParameterInfo> PropertyInfo::GetIndexParameters() const {
    if (_getter) return _getter->GetParameters();
    const auto params = _setter->GetParameters();
    return params.empty() ? params : params.first(params.size() - 1);
}

Any PropertyInfo::GetValue(const Any& target, std::span<const Any> index) const {
    if (!_getter) throw Base::ArgumentException("Property Get method was not found.");
    return _getter->Invoke(target, index);
}

void PropertyInfo::SetValue(const Any& target, const Any& value, std::span<const Any> index) const {
    if (!_setter) throw Base::ArgumentException("Property set method not found.");
    std::vector<Any> args(index.begin(), index.end());
    args.push_back(value);
    _setter->Invoke(target, args);
}

// --- Events ----------------------------------------------------------------------------------

EventInfo::EventInfo(std::string name, const TypeInfo* declaringType, const TypeInfo* handlerType,
                     MemberAccess access, bool isStatic, Accessor adder, Accessor remover)
    : MemberInfo(MemberTypes::Event, std::move(name), declaringType, access, isStatic),
      _handlerType(handlerType),
      _adder(std::move(adder)),
      _remover(std::move(remover)) {}

void EventInfo::AddEventHandler(const Any& target, const Any& handler) const { _adder(SelfOf(*this, target), handler); }

void EventInfo::RemoveEventHandler(const Any& target, const Any& handler) const {
    _remover(SelfOf(*this, target), handler);
}

}  // namespace Framework
