/*
 * Answers questions about one described type: its names, module, interfaces, assignability,
 * members, attributes, and the creation of values. The type's data is filled in elsewhere, and the
 * queries here read it without taking a lock. Names and the flattened interface list are worked
 * out at the first request and then kept, so whatever feeds them must be complete by then. Member
 * queries share two walkers that go from the type up its base chain, and both leave the choice of
 * visible members to Matches. Value operations are handed to the type-erased functions in _ops,
 * which may be empty.
 */
#include "core/util/TypeInfo.h"

#include <algorithm>

#include "core/util/Any.h"
#include "core/util/Module.h"
#include "core/util/TypeRegistry.h"
#include "platform/base/Exception.h"

namespace Framework {

TypeInfo::TypeInfo(std::string name)
    : MemberInfo(MemberTypes::TypeInfo, std::move(name), nullptr, MemberAccess::Public, false) {}

// --- Names -------------------------------------------------------------------------------------

void TypeInfo::ComputeNames() const {
    // A type's generic parameter also has a declaring type, so this test comes first: it keeps the
    // name "T" rather than "Pool`1+T".
    if (IsGenericParameter()) {
        _fullName = _name;
        _text = _name;
        return;
    }
    if (IsArray() && _elementType) {
        // Rank 1 gives "[]" and rank 3 gives "[,,]", one comma fewer than the dimensions.
        // TypeRegistry::DescribeArrayType builds the same suffix to look types up, so the two must
        // stay alike.
        const std::string suffix = _rank <= 1 ? "[]" : "[" + std::string(static_cast<std::size_t>(_rank - 1), ',') + "]";
        _fullName = _elementType->FullName() + suffix;
        _text = _elementType->ToString() + suffix;
        return;
    }
    std::string prefix;
    if (_declaringType) {
        // Joined to the enclosing type's name without generic arguments: a nested type of a
        // closed generic type carries those arguments itself ("Ns.Outer`1+Inner[[...]]").
        const std::string& outer = _declaringType->FullName();
        // "Ns.Outer`1[[A, m]]" is cut to "Ns.Outer`1" and gives the prefix "Ns.Outer`1+". Without
        // a bracket find returns npos, and substr keeps the whole name.
        prefix = outer.substr(0, outer.find('[')) + "+";
    } else if (!_namespace.empty()) {
        prefix = _namespace + ".";
    }
    const std::string base = prefix + _name;
    // An open definition lists its own parameters as arguments, yet its name stays the bare
    // "Framework.Pool`1", so it takes the other branch.
    if (IsGenericType() && !IsGenericTypeDefinition()) {
        std::string full = base + "[";
        std::string text = base + "[";
        for (std::size_t i = 0; i < _genericArguments.size(); ++i) {
            if (i) {
                full += ",";
                text += ",";
            }
            // Every argument gets brackets of its own because its qualified name contains commas;
            // the outer pair alone could not tell those from the separators.
            // TypeRegistry::MakeGenericType composes the same text as a lookup key.
            full += "[" + _genericArguments[i]->AssemblyQualifiedName() + "]";
            text += _genericArguments[i]->ToString();
        }
        _fullName = full + "]";
        _text = text + "]";
    } else {
        _fullName = base;
        _text = base;
    }
}

const std::string& TypeInfo::FullName() const {
    // Shares one flag with ToString, so whichever is called first fixes both texts. A later change
    // of name, namespace or arguments no longer shows. ComputeNames must not ask this same type
    // for either text, since call_once cannot be entered again on a flag that is still running.
    std::call_once(_namesOnce, [this] { ComputeNames(); });
    return _fullName;
}

const std::string& TypeInfo::ToString() const {
    std::call_once(_namesOnce, [this] { ComputeNames(); });
    return _text;
}

std::string TypeInfo::AssemblyQualifiedName() const {
    const Module* m = GetModule();
    return m ? FullName() + ", " + m->FullName() : FullName();
}

const Module* TypeInfo::GetModule() const {
    if (_module) return _module;
    // A definition points to itself here, and the second test stops it from recursing without end.
    // Closed generic types, arrays and nested types may thus leave _module null and take the
    // module of the type they are built from.
    if (_genericDefinition && _genericDefinition != this) return _genericDefinition->GetModule();
    if (IsArray() && _elementType) return _elementType->GetModule();
    if (_declaringType) return _declaringType->GetModule();
    return nullptr;
}

bool TypeInfo::ContainsGenericParameters() const {
    if (IsGenericParameter()) return true;
    if (IsArray() && _elementType) return _elementType->ContainsGenericParameters();
    // True for an open definition as well, since its arguments are its own parameters. The
    // recursion also finds a parameter deeper down, such as the T in a list of T arrays.
    return std::any_of(_genericArguments.begin(), _genericArguments.end(),
                       [](const TypeInfo* a) { return a->ContainsGenericParameters(); });
}

const EnumValue* TypeInfo::FindEnumValue(std::int64_t value) const {
    for (const EnumValue& v : _enumValues) {
        // When several names share one value, the first in the stored order is the answer.
        if (v.value == value) return &v;
    }
    return nullptr;
}

const EnumValue* TypeInfo::FindEnumName(std::string_view name) const {
    for (const EnumValue& v : _enumValues) {
        if (v.name == name) return &v;
    }
    return nullptr;
}

// --- Relations ---------------------------------------------------------------------------------

void TypeInfo::ComputeInterfaces() const {
    auto add = [this](const TypeInfo* t) {
        // Keeps the first occurrence, so the order is: a declared interface, what it extends, the
        // next declared one, and last those of the base type. With ICollection and IEnumerable
        // declared, the IEnumerable reached through ICollection is already there and is not added
        // again.
        if (std::find(_allInterfaces.begin(), _allInterfaces.end(), t) == _allInterfaces.end())
            _allInterfaces.push_back(t);
    };
    for (const Link& link : _declaredInterfaces) {
        add(link.type);
        for (const TypeInfo* t : link.type->GetInterfaces()) add(t);
    }
    if (_baseType) {
        for (const TypeInfo* t : _baseType->GetInterfaces()) add(t);
    }
}

std::span<const TypeInfo* const> TypeInfo::GetInterfaces() const {
    // The list is frozen at the first call. Interface links added to this type, its bases or its
    // interfaces after that are not picked up.
    std::call_once(_interfacesOnce, [this] { ComputeInterfaces(); });
    return _allInterfaces;
}

bool TypeInfo::ImplementsInterface(const TypeInfo* interfaceType) const {
    const auto all = GetInterfaces();
    // Compares by pointer and does not count an interface as implementing itself; IsAssignableFrom
    // settles that case before it calls this.
    return std::find(all.begin(), all.end(), interfaceType) != all.end();
}

bool TypeInfo::IsSubclassOf(const TypeInfo* other) const {
    // Starts at the base, so a type is not a subclass of itself. Interfaces are not looked at.
    for (const TypeInfo* b = _baseType; b; b = b->_baseType) {
        if (b == other) return true;
    }
    return false;
}

bool TypeInfo::IsAssignableFrom(const TypeInfo* other) const {
    if (!other) return false;
    if (this == other) return true;
    // Interfaces have no base type, so the base walk below would never reach the root for them;
    // this line accepts them. Void has no values, and a generic parameter is not yet a type, so
    // both are refused.
    if (this == TypeOf<Any>()) return !other->IsGenericParameter() && other != TypeOf<void>();
    if (_nullableUnderlying && _nullableUnderlying == other) return true;
    // For an interface the answer is final here: neither the base walk nor the array rule applies
    // to it.
    if (IsInterface()) return other->ImplementsInterface(this);
    if (other->IsSubclassOf(this)) return true;
    // String[] fits Object[], since neither element is a value type and String derives from
    // Object. Int32[] does not fit Object[], because its elements are stored as values. Differing
    // ranks never fit.
    if (IsArray() && other->IsArray() && _rank == other->_rank && _elementType && other->_elementType) {
        // Arrays of references are covariant in their element type.
        return !_elementType->IsValueType() && !other->_elementType->IsValueType() &&
               _elementType->IsAssignableFrom(other->_elementType);
    }
    return false;
}

// Searches depth first, the base before the declared interfaces, and returns the first path that
// reaches the target. Each step runs the registered cast, because a C++ base may lie at another
// address than the object itself.
void* TypeInfo::UpcastTo(void* self, const TypeInfo* target) const {
    if (!self || !target) return nullptr;
    if (this == target) return self;
    if (_baseType && _baseUpcast) {
        if (void* r = _baseType->UpcastTo(_baseUpcast(self), target)) return r;
    }
    for (const Link& link : _declaredInterfaces) {
        // Links without a cast serve only the type relations. A type can therefore be assignable
        // to an interface and still give null here, so callers must test the result.
        if (!link.upcast) continue;
        if (void* r = link.type->UpcastTo(link.upcast(self), target)) return r;
    }
    return nullptr;
}

// --- Members -----------------------------------------------------------------------------------

void TypeInfo::AddMember(std::unique_ptr<MemberInfo> member) {
    // The raw pointer is taken before ownership moves into _owned. _declared keeps the declaration
    // order and _byName the lookup by name; both must list the member, or the two walkers would
    // disagree.
    const MemberInfo* m = member.get();
    _owned.push_back(std::move(member));
    _declared.push_back(m);
    _byName[m->Name()].push_back(m);
}

void TypeInfo::AddNested(const TypeInfo* nested) {
    // Adding the same nested type twice changes nothing. It is not put in _owned, because the
    // registry owns type descriptions. The index uses the name it has now, so it must be named
    // before this call.
    if (std::find(_declared.begin(), _declared.end(), nested) != _declared.end()) return;
    _declared.push_back(nested);
    _byName[nested->Name()].push_back(nested);
}

bool TypeInfo::Matches(const MemberInfo& m, BindingFlags flags, bool inherited) {
    const MemberTypes kind = m.MemberType();
    const bool nested = kind == MemberTypes::NestedType || kind == MemberTypes::TypeInfo;
    // Private members, constructors and nested types stay with the type that declares them. A
    // protected member of a base passes here and then needs NonPublic.
    if (inherited && (kind == MemberTypes::Constructor || nested || m.Access() == MemberAccess::Private)) return false;
    // Nested types are neither static nor instance members, so only their visibility is tested.
    if (!nested) {
        if (m.IsStatic()) {
            if (!HasFlag(flags, BindingFlags::Static)) return false;
            if (inherited && !HasFlag(flags, BindingFlags::FlattenHierarchy)) return false;
        } else if (!HasFlag(flags, BindingFlags::Instance)) {
            return false;
        }
    }
    return HasFlag(flags, m.IsPublic() ? BindingFlags::Public : BindingFlags::NonPublic);
}

namespace {
bool ValidQuery(BindingFlags flags) {
    // Public alone is no valid query: it must be joined by Instance or Static. The nested type
    // lookups do not use this test, which is why their default of Public alone works.
    return (HasFlag(flags, BindingFlags::Instance) || HasFlag(flags, BindingFlags::Static)) &&
           (HasFlag(flags, BindingFlags::Public) || HasFlag(flags, BindingFlags::NonPublic));
}
}  // namespace

// The visitor returns true to stop the walk, and the result tells whether it did. Nothing is
// hidden by name or signature: a method declared again in a derived type is visited there first
// and then once more in the base.
template <class F>
bool TypeInfo::ForEachMember(BindingFlags flags, F&& visit) const {
    if (!ValidQuery(flags)) return false;
    bool inherited = false;
    for (const TypeInfo* t = this; t; t = t->_baseType, inherited = true) {
        for (const MemberInfo* m : t->_declared) {
            if (Matches(*m, flags, inherited) && visit(m)) return true;
        }
    }
    return false;
}

template <class F>
bool TypeInfo::ForEachNamed(std::string_view name, BindingFlags flags, F&& visit) const {
    if (!ValidQuery(flags)) return false;
    bool inherited = false;
    for (const TypeInfo* t = this; t; t = t->_baseType, inherited = true) {
        auto it = t->_byName.find(name);
        // continue still runs the loop's step, so inherited becomes true even when the first type
        // has no member of that name.
        if (it == t->_byName.end()) continue;
        for (const MemberInfo* m : it->second) {
            if (Matches(*m, flags, inherited) && visit(m)) return true;
        }
    }
    return false;
}

std::vector<const MemberInfo*> TypeInfo::GetMembers(BindingFlags flags) const {
    std::vector<const MemberInfo*> out;
    ForEachMember(flags, [&](const MemberInfo* m) {
        out.push_back(m);
        return false;
    });
    return out;
}

std::vector<const MemberInfo*> TypeInfo::GetMember(std::string_view name, BindingFlags flags, MemberTypes kinds) const {
    std::vector<const MemberInfo*> out;
    ForEachNamed(name, flags, [&](const MemberInfo* m) {
        if (HasKind(kinds, m->MemberType())) out.push_back(m);
        return false;
    });
    return out;
}

const MemberInfo* TypeInfo::FindMember(std::string_view name, BindingFlags flags, MemberTypes kinds) const {
    const MemberInfo* found = nullptr;
    ForEachNamed(name, flags, [&](const MemberInfo* m) {
        // A member of another kind does not end the search: a method "X" on the type does not hide
        // a property "X" on its base.
        if (!HasKind(kinds, m->MemberType())) return false;
        found = m;
        return true;
    });
    return found;
}

const FieldInfo* TypeInfo::GetField(std::string_view name, BindingFlags flags) const {
    // The cast relies on the kind filter, so the kind asked for and the class cast to must be
    // changed together. The same holds for the three lookups below.
    return static_cast<const FieldInfo*>(FindMember(name, flags, MemberTypes::Field));
}

const PropertyInfo* TypeInfo::GetProperty(std::string_view name, BindingFlags flags) const {
    return static_cast<const PropertyInfo*>(FindMember(name, flags, MemberTypes::Property));
}

const EventInfo* TypeInfo::GetEvent(std::string_view name, BindingFlags flags) const {
    return static_cast<const EventInfo*>(FindMember(name, flags, MemberTypes::Event));
}

const MethodInfo* TypeInfo::GetMethod(std::string_view name, BindingFlags flags) const {
    return static_cast<const MethodInfo*>(FindMember(name, flags, MemberTypes::Method));
}

std::vector<const MethodInfo*> TypeInfo::GetMethods(BindingFlags flags) const {
    std::vector<const MethodInfo*> out;
    ForEachMember(flags, [&](const MemberInfo* m) {
        if (m->MemberType() == MemberTypes::Method) out.push_back(static_cast<const MethodInfo*>(m));
        return false;
    });
    return out;
}

std::vector<const MethodInfo*> TypeInfo::GetMethods(std::string_view name, BindingFlags flags) const {
    std::vector<const MethodInfo*> out;
    ForEachNamed(name, flags, [&](const MemberInfo* m) {
        if (m->MemberType() == MemberTypes::Method) out.push_back(static_cast<const MethodInfo*>(m));
        return false;
    });
    return out;
}

std::vector<const ConstructorInfo*> TypeInfo::GetConstructors(BindingFlags flags) const {
    std::vector<const ConstructorInfo*> out;
    if (!ValidQuery(flags)) return out;
    for (const MemberInfo* m : _declared) {
        // Looks at the type's own members only and passes inherited as false, since Matches
        // refuses inherited constructors.
        if (m->MemberType() == MemberTypes::Constructor && Matches(*m, flags, false))
            out.push_back(static_cast<const ConstructorInfo*>(m));
    }
    return out;
}

const ConstructorInfo* TypeInfo::GetConstructor(std::span<const TypeInfo* const> parameterTypes,
                                                BindingFlags flags) const {
    for (const ConstructorInfo* c : GetConstructors(flags)) {
        // Count, order and type must agree exactly, by pointer; no conversions are considered. An
        // empty list finds the parameterless constructor.
        if (std::ranges::equal(c->GetParameters(), parameterTypes, {}, &ParameterInfo::ParameterType)) return c;
    }
    return nullptr;
}

const TypeInfo* TypeInfo::GetNestedType(std::string_view name, BindingFlags flags) const {
    auto it = _byName.find(name);
    if (it == _byName.end()) return nullptr;
    for (const MemberInfo* m : it->second) {
        // Base types are not searched, and Instance and Static have no effect.
        if (m->MemberType() == MemberTypes::NestedType &&
            HasFlag(flags, m->IsPublic() ? BindingFlags::Public : BindingFlags::NonPublic))
            return static_cast<const TypeInfo*>(m);
    }
    return nullptr;
}

std::vector<const TypeInfo*> TypeInfo::GetNestedTypes(BindingFlags flags) const {
    std::vector<const TypeInfo*> out;
    for (const MemberInfo* m : _declared) {
        if (m->MemberType() == MemberTypes::NestedType &&
            HasFlag(flags, m->IsPublic() ? BindingFlags::Public : BindingFlags::NonPublic))
            out.push_back(static_cast<const TypeInfo*>(m));
    }
    return out;
}

// --- Attributes --------------------------------------------------------------------------------

std::vector<Any> TypeInfo::GetCustomAttributes(const TypeInfo* attributeType, bool inherit) const {
    // Asks for the type's own attributes first; the loop below adds those of the bases, nearest
    // first. An attribute class present on both the type and a base appears twice. A null
    // attributeType takes every inheritable one from the bases.
    std::vector<Any> out = MemberInfo::GetCustomAttributes(attributeType, false);
    if (!inherit) return out;
    for (const TypeInfo* b = _baseType; b; b = b->_baseType) {
        for (const Any& a : b->Attributes()) {
            if (a.Type()->Has(AttributeNotInheritedFlag)) continue;
            if (!attributeType || attributeType->IsAssignableFrom(a.Type())) out.push_back(a);
        }
    }
    return out;
}

// --- Values ------------------------------------------------------------------------------------

Any TypeInfo::CreateInstance() const {
    // An abstract type is refused even if its registration supplied a create operation.
    if (!_ops.create || IsAbstract())
        throw Base::InvalidOperationException("No parameterless constructor defined for type '" + FullName() + "'.");
    return _ops.create();
}

const TypeInfo* TypeInfo::MakeArrayType() const {
    // The acquire load pairs with the release store below, so a thread that sees the pointer also
    // sees the finished description. Two threads may both call the operation; that does no harm,
    // as a type has a single description and both store the same pointer.
    if (const TypeInfo* a = _arrayType.load(std::memory_order_acquire)) return a;
    if (!_ops.arrayType) return nullptr;
    const TypeInfo* a = _ops.arrayType();
    _arrayType.store(a, std::memory_order_release);
    return a;
}

Any TypeInfo::CreateArray(std::size_t length) const {
    const TypeInfo* array = MakeArrayType();
    // Having an array type is not enough: one that is merely described has no newArray operation
    // and is refused as well.
    if (!array || !array->_ops.newArray)
        throw Base::NotSupportedException("Arrays of '" + FullName() + "' cannot be created.");
    return array->_ops.newArray(length);
}

Any TypeInfo::CreateDelegate(AnyCallable callable) const {
    if (!_ops.makeDelegate)
        throw Base::NotSupportedException("Type '" + FullName() + "' cannot make delegates from callables.");
    return _ops.makeDelegate(std::move(callable));
}

Any TypeInfo::InvokeDelegate(const Any& delegate, std::span<const Any> args) const {
    if (!_ops.invokeDelegate) throw Base::NotSupportedException("Type '" + FullName() + "' is not a delegate type.");
    return _ops.invokeDelegate(delegate, args);
}

}  // namespace Framework
