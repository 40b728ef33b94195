/*
 * Owns the modules and type descriptions, creates the built-in ones on first use, and finds them
 * by name or C++ type. A C++ type goes through BeginDescribe and EndDescribe and becomes findable
 * by name when the outermost description ends. Types known by name alone, closed generic types and
 * extra array types are looked up first and made only if absent. One recursive lock guards the
 * tables, since describing one type often asks the registry for others. The builder helpers and
 * built-in descriptions follow, and RegisterBuiltIns runs them in an order where each step finds
 * what it needs.
 */
#include "core/util/TypeRegistry.h"

#include <algorithm>
#include <atomic>

#include "core/util/Any.h"
#include "core/util/EngineTypes.h"
#include "platform/base/Exception.h"

namespace Framework {

namespace {

// The types the builders refer to by role.
struct Roles {
    // These stay null until RegisterBuiltIns reaches them. A type described earlier than its role
    // sees null, so the order in that method matters.
    const TypeInfo* valueType = nullptr;
    const TypeInfo* enumType = nullptr;
    const TypeInfo* arrayType = nullptr;
    const TypeInfo* delegateType = nullptr;
    const TypeInfo* multicastDelegate = nullptr;
    const TypeInfo* convertible = nullptr;
    const TypeInfo* comparable = nullptr;
};

// What the first use of the registry sets up (a singleton, made on first use): whether the
// built-in types are described, and the role types among them.
struct Setup {
    // Read without the lock on each call of Instance, hence atomic. It turns true only after all
    // built-in types are described.
    std::atomic<bool> ready{false};
    // Read and written under the registry's lock only. It differs from ready while the built-in
    // types are being described.
    bool started = false;
    Roles roles;
};

Setup& TheSetup() {
    // A local static is built at its first use, by one thread, so it is available even to static
    // initializers in other source files.
    static Setup setup;
    return setup;
}

Roles& RoleTypes() { return TheSetup().roles; }

// Trims blanks at both ends.
std::string_view Trim(std::string_view s) {
    while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    return s;
}

// The position of the first comma outside brackets, or npos.
std::size_t TopLevelComma(std::string_view s) {
    // In "A`1[[B, m]], n" the comma at 6 lies two brackets deep and is passed over, and the one at
    // 11 is returned. The comma in "Int32[,]" is likewise part of the name and not the start of a
    // module.
    int depth = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '[') ++depth;
        if (s[i] == ']') --depth;
        if (s[i] == ',' && depth == 0) return i;
    }
    return std::string_view::npos;
}

}  // namespace

TypeRegistry& TypeRegistry::Instance() {
    static TypeRegistry* registry = new TypeRegistry();  // never destroyed: types outlive everything
    Setup& setup = TheSetup();
    // Once ready is set, this costs one atomic load. Until then other threads wait at the lock for
    // the whole description, while the thread doing it gets through again because the lock is
    // recursive.
    if (!setup.ready.load(std::memory_order_acquire)) {
        std::lock_guard<std::recursive_mutex> lock(registry->_lock);
        // The first use describes the built-in types; uses made by that description on the
        // same thread see the registry as it is being filled.
        if (!setup.started) {
            // Set before the call, or the uses made inside RegisterBuiltIns would start the
            // description over and never end.
            setup.started = true;
            registry->RegisterBuiltIns();
            setup.ready.store(true, std::memory_order_release);
        }
    }
    return *registry;
}

TypeRegistry::TypeRegistry() {
    // The last argument is the module's position in _modules, here 0 and 1, and AddModule and
    // LoadModule continue the count. Raw pointers to modules stay valid when the vector grows,
    // because it holds owning pointers and not the modules themselves.
    _modules.push_back(std::unique_ptr<Module>(new Module("mscorlib", "4.0.0.0", 0)));
    _baseModule = _modules.back().get();
    _modules.push_back(std::unique_ptr<Module>(new Module("CalderFramework-Core", "1.0.0.0", 1)));
    _coreModule = _modules.back().get();
}

Module& TypeRegistry::AddModule(std::string simpleName, std::string version) {
    std::lock_guard<std::recursive_mutex> lock(_lock);
    for (auto& m : _modules) {
        // A module already known by this name is returned as it is, and the version passed in is
        // ignored.
        if (m->Name() == simpleName) return *m;
    }
    _modules.push_back(
        std::unique_ptr<Module>(new Module(std::move(simpleName), std::move(version), static_cast<int>(_modules.size()))));
    return *_modules.back();
}

Module& TypeRegistry::LoadModule(std::string simpleName, std::string version, std::optional<std::string> location) {
    std::lock_guard<std::recursive_mutex> lock(_lock);
    // Unlike AddModule this appends without a search, so several modules may bear the same name.
    // GetModule then finds the earliest.
    _modules.push_back(
        std::unique_ptr<Module>(new Module(std::move(simpleName), std::move(version), static_cast<int>(_modules.size()))));
    _modules.back()->_location = std::move(location);
    return *_modules.back();
}

std::vector<const Module*> TypeRegistry::Modules() const {
    std::lock_guard<std::recursive_mutex> lock(_lock);
    // The caller gets a copy and can walk it without the lock; modules added later are not in it.
    std::vector<const Module*> out;
    out.reserve(_modules.size());
    for (const auto& m : _modules) out.push_back(m.get());
    return out;
}

std::size_t TypeRegistry::ModuleCount() const {
    std::lock_guard<std::recursive_mutex> lock(_lock);
    return _modules.size();
}

const Module* TypeRegistry::GetModule(std::string_view simpleName) const {
    std::lock_guard<std::recursive_mutex> lock(_lock);
    for (const auto& m : _modules) {
        if (m->Name() == simpleName) return m.get();
    }
    return nullptr;
}

const TypeInfo* TypeRegistry::GetType(std::string_view fullName) const {
    const std::size_t comma = TopLevelComma(fullName);
    if (comma != std::string_view::npos) {
        std::string_view moduleName = Trim(fullName.substr(comma + 1));
        moduleName = Trim(moduleName.substr(0, moduleName.find(',')));
        const Module* m = GetModule(moduleName);
        return m ? m->GetType(Trim(fullName.substr(0, comma))) : nullptr;
    }
    std::lock_guard<std::recursive_mutex> lock(_lock);
    auto it = _byName.find(fullName);
    // Without a module name, the type published first under this name wins. GetTypes returns them
    // all.
    return it == _byName.end() || it->second.empty() ? nullptr : it->second.front();
}

std::vector<const TypeInfo*> TypeRegistry::GetTypes(std::string_view fullName) const {
    std::lock_guard<std::recursive_mutex> lock(_lock);
    auto it = _byName.find(fullName);
    // Returns a copy, so callers can publish further types while going through the result.
    return it == _byName.end() ? std::vector<const TypeInfo*>{} : it->second;
}

const TypeInfo* TypeRegistry::Find(const std::type_info& type) const {
    std::lock_guard<std::recursive_mutex> lock(_lock);
    // A type is entered here when its description begins, so the result may still be incomplete;
    // IsComplete tells the difference.
    auto it = _byCpp.find(std::type_index(type));
    return it == _byCpp.end() ? nullptr : it->second;
}

void TypeRegistry::AddMemberAttribute(const TypeInfo* type, std::string_view member, Any attribute) {
    std::lock_guard<std::recursive_mutex> lock(_lock);
    for (const MemberInfo* m : type->DeclaredMembers()) {
        // Methods, events and nested types of the same name are passed over.
        if (m->Name() != member || (m->MemberType() != MemberTypes::Field && m->MemberType() != MemberTypes::Property))
            continue;
        // The registry owns every description; only registration writes to one.
        const_cast<MemberInfo*>(m)->AddAttribute(std::move(attribute));
        // The attribute has been moved away, so the loop must end with the first match.
        return;
    }
    throw Base::ArgumentException(type->FullName() + " declares no field or property " + std::string(member), "member");
}

TypeInfo* TypeRegistry::BeginDescribe(const std::type_info& cppType, std::string fallbackName) {
    std::lock_guard<std::recursive_mutex> lock(_lock);
    // A C++ name "Ns::Sub::Name" reads as namespace "Ns.Sub" and name "Name".
    std::string nameSpace;
    std::string name = std::move(fallbackName);
    // The search for the last "::" stops at the first '<', so separators inside template arguments
    // do not count. "Ns::Pool<Other::Item>" gives the namespace "Ns" and the name
    // "Pool<Other::Item>". Without "::" the namespace stays empty.
    const std::size_t angle = name.find('<');
    const std::size_t sep = name.rfind("::", angle);
    if (sep != std::string::npos) {
        nameSpace = name.substr(0, sep);
        name = name.substr(sep + 2);
        for (std::size_t p; (p = nameSpace.find("::")) != std::string::npos;) nameSpace.replace(p, 2, ".");
    }
    TypeInfo* type = NewType(std::move(name));
    type->_namespace = std::move(nameSpace);
    // Entered before any member is described, so that a type which refers to itself finds this
    // entry through Find instead of being described again.
    _byCpp.emplace(std::type_index(cppType), type);
    _describing.push_back(type);
    // Must be matched by one EndDescribe, or _depth never returns to 0 and the waiting types are
    // never published.
    ++_depth;
    return type;
}

TypeInfo* TypeRegistry::NewType(std::string name) {
    // Takes no lock itself: the caller holds it. The pointer stays valid as _types grows, and the
    // type cannot be found by name until Publish has run.
    _types.push_back(std::unique_ptr<TypeInfo>(new TypeInfo(std::move(name))));
    return _types.back().get();
}

void TypeRegistry::EndDescribe(TypeInfo* type) {
    std::lock_guard<std::recursive_mutex> lock(_lock);
    _describing.erase(std::remove(_describing.begin(), _describing.end(), type), _describing.end());
    // If describing A starts B, the depth is 2. B ends first and waits here at depth 1; when A
    // ends, the depth is 0 and both are published, B before A. Nobody can find B by name while the
    // A it may refer to is half filled.
    _pending.push_back(type);
    if (--_depth > 0) return;
    // The outermost description is done: every type it described becomes findable.
    std::vector<TypeInfo*> done;
    // The swap empties _pending first, so a description started while publishing collects its own
    // batch and does not disturb the loop below.
    done.swap(_pending);
    for (TypeInfo* t : done) Publish(t);
}

bool TypeRegistry::IsComplete(const TypeInfo* type) const {
    std::lock_guard<std::recursive_mutex> lock(_lock);
    // The flag is a plain bool, so it is read under the lock that also guards its writing.
    return type->_published;
}

void TypeRegistry::Publish(const TypeInfo* type) {
    auto* t = const_cast<TypeInfo*>(type);
    // The caller holds the lock. The type's name, namespace, element and arguments must be final,
    // because FullName is asked for below and is computed only once.
    t->_published = true;
    // The open definition of a described generic class takes its first closed form's base
    // type and interfaces, so that searches by parent find the definition too.
    if (t->IsGenericType() && !t->IsGenericTypeDefinition() && t->_genericDefinition) {
        auto* def = const_cast<TypeInfo*>(t->_genericDefinition);
        // Applies only to a definition that still has the bare shape from GenericDefinition. The
        // flag makes the first closed form the only donor, even if it had nothing to give.
        // Interface definitions have no base type and so never qualify.
        if (def->_declaredInterfaces.empty() && def->_baseType == TypeOf<Any>() && !def->_shapeFromClosed) {
            def->_shapeFromClosed = true;
            // A generic base or interface belongs to the closed form's own arguments and would be
            // wrong for the open definition, so it is left out here and in the loop below.
            if (t->_baseType && !t->_baseType->IsGenericType()) def->_baseType = t->_baseType;
            for (const auto& link : t->_declaredInterfaces) {
                if (!link.type->IsGenericType()) def->_declaredInterfaces.push_back({link.type, nullptr});
            }
        }
    }
    // Types of different modules may share a full name, so an entry is a list in order of
    // publishing. The search keeps a type published twice from being listed twice.
    auto& list = _byName[t->FullName()];
    if (std::find(list.begin(), list.end(), t) == list.end()) list.push_back(t);
}

void TypeRegistry::SetModule(const TypeInfo* type, const Module* module) {
    std::lock_guard<std::recursive_mutex> lock(_lock);
    auto* t = const_cast<TypeInfo*>(type);
    // The first module set stays; later calls change nothing.
    if (!t->_module) t->_module = module;
}

const TypeInfo* TypeRegistry::DescribeByName(const Module& module, std::string nameSpace, std::string name,
                                             std::uint32_t flags, const TypeInfo* baseType) {
    std::lock_guard<std::recursive_mutex> lock(_lock);
    // Built before name and nameSpace are moved from below.
    const std::string full = nameSpace.empty() ? name : nameSpace + "." + name;
    for (const TypeInfo* t : GetTypes(full)) {
        // A type of that name in this same module is returned unchanged, and the flags and base
        // type passed in are then ignored. One in another module does not count, and a second
        // description is made.
        if (t->GetModule() == &module) return t;
    }
    TypeInfo* t = NewType(std::move(name));
    t->_namespace = std::move(nameSpace);
    t->_flags = flags;
    // Interfaces have no base type, whatever the caller passes.
    t->_baseType = (flags & TypeInfo::InterfaceFlag) ? nullptr : baseType;
    t->_module = &module;
    Publish(t);
    const_cast<Module&>(module).Add(t);
    return t;
}

const TypeInfo* TypeRegistry::GenericDefinition(const Module* module, const std::string& nameSpace,
                                                const std::string& name,
                                                const std::vector<std::string>& parameterNames, std::uint32_t flags) {
    std::lock_guard<std::recursive_mutex> lock(_lock);
    const std::string full = nameSpace.empty() ? name : nameSpace + "." + name;
    for (const TypeInfo* t : GetTypes(full)) {
        // The module and flags passed in matter only when the definition is new; an existing one
        // is returned as it is.
        if (t->IsGenericTypeDefinition()) return t;
    }
    // The dot in the prefix matters: "System.Text" belongs to the base module, while "Systematic"
    // does not.
    if (!module && (nameSpace == "System" || nameSpace.rfind("System.", 0) == 0)) module = _baseModule;
    TypeInfo* def = NewType(name);
    def->_namespace = nameSpace;
    def->_flags = flags;
    // Pointing to itself is what marks a type as an open definition. IsGenericTypeDefinition also
    // needs at least one argument, so parameterNames must not be empty.
    def->_genericDefinition = def;
    def->_module = module;
    if (!(flags & TypeInfo::InterfaceFlag)) def->_baseType = TypeOf<Any>();
    for (std::size_t i = 0; i < parameterNames.size(); ++i) {
        TypeInfo* p = NewType(parameterNames[i]);
        p->_flags = TypeInfo::GenericParameterFlag;
        // A parameter has no dimensions, so _rank holds its position: for "Dictionary`2", TKey has
        // 0 and TValue has 1.
        p->_rank = static_cast<int>(i);
        // Lets GetModule find the parameter's module through the definition. Parameters are not
        // published, so a search for "T" does not find them.
        p->_declaringType = def;
        def->_genericArguments.push_back(p);
    }
    Publish(def);
    if (module) const_cast<Module*>(module)->Add(def);
    return def;
}

const TypeInfo* TypeRegistry::MakeGenericType(const TypeInfo* definition, std::vector<const TypeInfo*> arguments) {
    // The number of arguments must equal the number of parameters. The arguments themselves are
    // used without a test below, so none may be null.
    if (!definition || !definition->IsGenericTypeDefinition() ||
        arguments.size() != definition->GetGenericArguments().size())
        throw Base::ArgumentException("The type arguments do not fit the generic type definition.", "arguments");
    // Must give letter for letter what TypeInfo::ComputeNames gives for the closed type, because
    // that text is the key in _byName. If the two differ, a new description is made on each call
    // and pointer comparison no longer works.
    std::string full = definition->FullName() + "[";
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        if (i) full += ",";
        full += "[" + arguments[i]->AssemblyQualifiedName() + "]";
    }
    full += "]";
    std::lock_guard<std::recursive_mutex> lock(_lock);
    for (const TypeInfo* t : GetTypes(full)) {
        // Closed types registered from C++ are published under the same name, so they are found
        // here too, provided they name this definition.
        if (t->GetGenericTypeDefinition() == definition) return t;
    }
    TypeInfo* t = NewType(definition->Name());
    t->_namespace = definition->Namespace();
    // Flags and base type are copied as they stand now. The new type has no C++ type and no
    // operations, so CreateInstance throws for it. Its module stays null, and GetModule asks the
    // definition.
    t->_flags = definition->_flags;
    t->_baseType = definition->_baseType;
    t->_genericDefinition = definition;
    t->_genericArguments = std::move(arguments);
    Publish(t);
    return t;
}

const TypeInfo* TypeRegistry::DescribeArrayType(const TypeInfo* element, int rank) {
    // No element or a rank below 1 gives null, not an exception.
    if (!element || rank < 1) return nullptr;
    const std::string suffix = rank == 1 ? "[]" : "[" + std::string(static_cast<std::size_t>(rank - 1), ',') + "]";
    const std::string full = element->FullName() + suffix;
    std::lock_guard<std::recursive_mutex> lock(_lock);
    for (const TypeInfo* t : GetTypes(full)) {
        // The name alone is not enough, since elements from two modules can share a full name; the
        // element pointer tells them apart.
        if (t->GetElementType() == element && t->GetArrayRank() == rank) return t;
    }
    TypeInfo* t = NewType(element->Name() + suffix);
    // The element's namespace is copied for Namespace(); the full name is built from the element
    // itself. No operations are set, so such a type describes arrays but cannot create them.
    t->_namespace = element->Namespace();
    t->_flags = TypeInfo::ArrayFlag | TypeInfo::SealedFlag;
    t->_baseType = RoleTypes().arrayType;
    t->_elementType = element;
    t->_rank = rank;
    Publish(t);
    return t;
}

const TypeInfo* TypeInfo::MakeArrayType(int rank) const {
    if (rank == 1) {
        // Prefers the array type that has a C++ class and can hold values. If the element has
        // none, rank 1 falls through to a type that is only described.
        if (const TypeInfo* a = MakeArrayType()) return a;
    }
    return TypeRegistry::Instance().DescribeArrayType(this, rank);
}

const TypeInfo* TypeRegistry::MethodGenericParameter(std::string name, int position) {
    std::lock_guard<std::recursive_mutex> lock(_lock);
    // Each call makes a new parameter, without a search and without publishing it, so the T of two
    // methods are different types. The caller must keep the pointer, as no lookup by name leads
    // back to it.
    TypeInfo* p = NewType(std::move(name));
    p->_flags = TypeInfo::GenericParameterFlag;
    p->_rank = position;
    return p;
}

// --- Built-in types ------------------------------------------------------------------------

namespace Internal {

// This and the next three return null until RegisterBuiltIns has set the role.
const TypeInfo* BuilderAccess::ValueTypeType() { return RoleTypes().valueType; }
const TypeInfo* BuilderAccess::EnumType() { return RoleTypes().enumType; }
const TypeInfo* BuilderAccess::ArrayBaseType() { return RoleTypes().arrayType; }
const TypeInfo* BuilderAccess::MulticastDelegateType() { return RoleTypes().multicastDelegate; }
const TypeInfo* BuilderAccess::Interface(std::string_view fullName) {
    // Searches the base module alone, so the interface must have been described there before a
    // type that implements it.
    return TypeRegistry::Instance().BaseModule().GetType(fullName);
}
void BuilderAccess::SetArrayTypeOf(const TypeInfo* element, const TypeInfo* array) {
    const TypeInfo* none = nullptr;
    // Fills the slot only if it is empty, so an array type already handed out by MakeArrayType is
    // not replaced. A failed exchange is simply ignored; none is a local because the exchange
    // overwrites it in that case.
    element->_arrayType.compare_exchange_strong(none, array, std::memory_order_acq_rel);
}

void BuilderAccess::DescribeScalar(TypeInfo& type, const char* name) {
    type._namespace = "System";
    type._name = name;
    if (type.CppType() == &typeid(std::string)) {
        // Assigned and not added: flags set earlier are dropped, and text is a sealed reference
        // type that is copied when read. The base type is reset to match, which also lets String[]
        // pass as Object[].
        type._flags = TypeInfo::ByCopyFlag | TypeInfo::SealedFlag;
        type._baseType = TypeOf<Any>();
        type._declaredInterfaces.push_back({BuilderAccess::Interface("System.Collections.IEnumerable"), nullptr});
    } else if (type.CppType() != &typeid(Base::Decimal)) {
        type._flags |= TypeInfo::PrimitiveFlag;
    }
    const Roles& roles = RoleTypes();
    // The role may still be null during setup. The link is then left out, because
    // ComputeInterfaces follows link.type without a test.
    if (roles.convertible) type._declaredInterfaces.push_back({roles.convertible, nullptr});
    if (roles.comparable) type._declaredInterfaces.push_back({roles.comparable, nullptr});
}

// Lists the whole set of interfaces one by one, because the closed interfaces made by
// MakeGenericType carry no declared interfaces that could bring in the others. The links have no
// cast: IsAssignableFrom sees them, while UpcastTo skips them.
void BuilderAccess::DescribeCollection(TypeInfo& type, const TypeInfo* element, bool isList) {
    TypeRegistry& r = TypeRegistry::Instance();
    if (isList) {
        type._declaredInterfaces.push_back(
            {r.MakeGenericType(BuilderAccess::Interface("System.Collections.Generic.IList`1"), {element}), nullptr});
    }
    type._declaredInterfaces.push_back(
        {r.MakeGenericType(BuilderAccess::Interface("System.Collections.Generic.ICollection`1"), {element}), nullptr});
    type._declaredInterfaces.push_back(
        {r.MakeGenericType(BuilderAccess::Interface("System.Collections.Generic.IEnumerable`1"), {element}), nullptr});
    if (isList) type._declaredInterfaces.push_back({BuilderAccess::Interface("System.Collections.IList"), nullptr});
    type._declaredInterfaces.push_back({BuilderAccess::Interface("System.Collections.ICollection"), nullptr});
    type._declaredInterfaces.push_back({BuilderAccess::Interface("System.Collections.IEnumerable"), nullptr});
}

void BuilderAccess::DescribeDictionary(TypeInfo& type, const TypeInfo* key, const TypeInfo* value) {
    type._declaredInterfaces.push_back(
        {TypeRegistry::Instance().MakeGenericType(BuilderAccess::Interface("System.Collections.Generic.IDictionary`2"),
                                                  {key, value}),
         nullptr});
    type._declaredInterfaces.push_back({BuilderAccess::Interface("System.Collections.IDictionary"), nullptr});
    type._declaredInterfaces.push_back({BuilderAccess::Interface("System.Collections.ICollection"), nullptr});
    type._declaredInterfaces.push_back({BuilderAccess::Interface("System.Collections.IEnumerable"), nullptr});
}

void BuilderAccess::DescribeArray(TypeInfo& type, const TypeInfo* element) {
    // Sets only the simple name, such as "Int32[]". The full name comes from the element when
    // ComputeNames runs, so _elementType and _rank must be set before the type is published.
    type._name = element->Name() + "[]";
    type._namespace = element->Namespace();
    type._flags |= TypeInfo::ArrayFlag | TypeInfo::SealedFlag;
    type._baseType = RoleTypes().arrayType;
    type._elementType = element;
    type._rank = 1;
    BuilderAccess::DescribeCollection(type, element, true);
}

}  // namespace Internal

void TypeDescription<Any>::Describe(TypeBuilder<Any>& b) {
    b.Name("System", "Object");
    TypeInfo& t = b.Info();
    // A null base ends each walk up the base chain at the root type.
    Internal::BuilderAccess::SetBase(t, nullptr);
    auto& ops = Internal::BuilderAccess::Ops(t);
    // Without a create operation, CreateInstance on the root type throws.
    ops.create = nullptr;
    ops.toText = nullptr;
    ops.equals = nullptr;
    // Runs at the first request only. Array<Any> needs this type as its element, so asking for it
    // right here would reach back into a description still in progress.
    ops.arrayType = [] { return TypeOf<Array<Any>>(); };
}

void TypeDescription<void>::Describe(TypeBuilder<void>& b) {
    b.Name("System", "Void");
    Internal::BuilderAccess::SetCppType(b.Info(), &typeid(void));
    Internal::BuilderAccess::SetFlags(b.Info(), TypeInfo::ValueTypeFlag | TypeInfo::SealedFlag);
    // Needs the value type role, which RegisterBuiltIns sets before it asks for this type.
    Internal::BuilderAccess::SetBase(b.Info(), RoleTypes().valueType);
}

void TypeDescription<VoidType>::Describe(TypeBuilder<VoidType>& b) { b.Name("Framework", "VoidType").Sealed(); }

void TypeDescription<TypeInfo>::Describe(TypeBuilder<TypeInfo>& b) {
    // Abstract, so CreateInstance refuses to make a description; they come from the registry
    // alone.
    b.Name("System", "Type").Abstract();
    auto& ops = Internal::BuilderAccess::Ops(b.Info());
    // The Any's data is the description itself, so its text is the type's own text form and not
    // that of "System.Type".
    ops.toText = [](const Any& value) { return static_cast<const TypeInfo*>(value.Data())->ToString(); };
}

void TypeDescription<Base::DateTime>::Describe(TypeBuilder<Base::DateTime>& b) {
    b.Name("System", "DateTime").ValueType();
}

void TypeDescription<Attribute>::Describe(TypeBuilder<Attribute>& b) { b.Name("System", "Attribute").Abstract(); }

void TypeDescription<ParamArrayAttribute>::Describe(TypeBuilder<ParamArrayAttribute>& b) {
    b.Name("System", "ParamArrayAttribute").Base<Attribute>().Sealed();
}

void TypeDescription<ObsoleteAttribute>::Describe(TypeBuilder<ObsoleteAttribute>& b) {
    b.Name("System", "ObsoleteAttribute").Base<Attribute>().Sealed();
    b.Property("Message", [](const ObsoleteAttribute& a) -> const std::string& { return a.Message; });
}

void TypeDescription<JsonPropertyAttribute>::Describe(TypeBuilder<JsonPropertyAttribute>& b) {
    b.Name("Newtonsoft.Json", "JsonPropertyAttribute").Base<Attribute>().Sealed();
    b.Property("PropertyName", &JsonPropertyAttribute::PropertyName);
}

void TypeDescription<JsonIgnoreAttribute>::Describe(TypeBuilder<JsonIgnoreAttribute>& b) {
    b.Name("Newtonsoft.Json", "JsonIgnoreAttribute").Base<Attribute>().Sealed();
}

void TypeRegistry::RegisterBuiltIns() {
    // Runs once, called by Instance with the lock held. The order is a chain of needs: the root
    // type, the bases and interfaces that other descriptions look up, then the types that use
    // them. Moving a scalar or collection type further up would leave it with missing bases or
    // interfaces.
    Module& m = *_baseModule;
    constexpr std::uint32_t kInterface = TypeInfo::InterfaceFlag | TypeInfo::AbstractFlag;
    constexpr std::uint32_t kAbstract = TypeInfo::AbstractFlag;

    Roles& roles = RoleTypes();
    const TypeInfo* object = TypeOf<Any>();
    m.Add(object);
    roles.valueType = DescribeByName(m, "System", "ValueType", kAbstract, object);
    // The role just set is the base of Enum, so the line above must come first.
    roles.enumType = DescribeByName(m, "System", "Enum", kAbstract, roles.valueType);

    // The collection interfaces, each with the interfaces it extends.
    auto iface = [&](const char* ns, const char* name, std::vector<const TypeInfo*> extends) {
        auto* t = const_cast<TypeInfo*>(DescribeByName(m, ns, name, kInterface));
        // The interface is already published here. That is fine because publishing computes names
        // only; the list of interfaces is computed at the first GetInterfaces call, so none may
        // come before these links are in.
        for (const TypeInfo* e : extends) t->_declaredInterfaces.push_back({e, nullptr});
        return t;
    };
    auto genericIface = [&](const char* ns, const char* name, std::vector<std::string> params) {
        return GenericDefinition(&m, ns, name, params, kInterface);
    };
    const TypeInfo* enumerable = iface("System.Collections", "IEnumerable", {});
    iface("System.Collections", "IEnumerator", {});
    const TypeInfo* collection = iface("System.Collections", "ICollection", {enumerable});
    // ICollection already extends IEnumerable, and naming both does no harm: ComputeInterfaces
    // keeps each once.
    iface("System.Collections", "IList", {collection, enumerable});
    iface("System.Collections", "IDictionary", {collection, enumerable});
    genericIface("System.Collections.Generic", "IEnumerable`1", {"T"});
    genericIface("System.Collections.Generic", "ICollection`1", {"T"});
    genericIface("System.Collections.Generic", "IList`1", {"T"});
    genericIface("System.Collections.Generic", "IDictionary`2", {"TKey", "TValue"});
    // This role and the next must be set before the scalar types below are first used, as
    // DescribeScalar links what the roles hold at that moment.
    roles.convertible = iface("System", "IConvertible", {});
    roles.comparable = iface("System", "IComparable", {});
    roles.arrayType = DescribeByName(m, "System", "Array", kAbstract, object);
    {
        auto* a = const_cast<TypeInfo*>(roles.arrayType);
        // Array types get this through their base, and with it the ICollection and IEnumerable
        // that IList extends.
        a->_declaredInterfaces.push_back({BaseModule().GetType("System.Collections.IList"), nullptr});
    }
    roles.delegateType = DescribeByName(m, "System", "Delegate", kAbstract, object);
    roles.multicastDelegate = DescribeByName(m, "System", "MulticastDelegate", kAbstract, roles.delegateType);

    // The keyword types, in the order of the keyword table.
    m.Add(TypeOf<std::string>());
    m.Add(TypeOf<bool>());
    m.Add(TypeOf<std::uint8_t>());
    m.Add(TypeOf<std::int8_t>());
    m.Add(TypeOf<char16_t>());
    m.Add(TypeOf<float>());
    m.Add(TypeOf<double>());
    m.Add(TypeOf<Base::Decimal>());
    m.Add(TypeOf<std::int16_t>());
    m.Add(TypeOf<std::int32_t>());
    m.Add(TypeOf<std::int64_t>());
    m.Add(TypeOf<std::uint16_t>());
    m.Add(TypeOf<std::uint32_t>());
    m.Add(TypeOf<std::uint64_t>());
    m.Add(TypeOf<void>());
    m.Add(TypeOf<Base::DateTime>());
    m.Add(TypeOf<TypeInfo>());
    m.Add(TypeOf<Attribute>());
    m.Add(TypeOf<ParamArrayAttribute>());
    m.Add(TypeOf<ObsoleteAttribute>());
    // Open definitions only. A closed form described later finds them by name through
    // GenericDefinition, which then returns these and ignores the flags it is given. Flags of 0
    // mean an ordinary class.
    GenericDefinition(&m, "System", "Nullable`1", {"T"}, TypeInfo::ValueTypeFlag | TypeInfo::SealedFlag);
    GenericDefinition(&m, "System.Collections.Generic", "List`1", {"T"}, 0);
    GenericDefinition(&m, "System.Collections.Generic", "Dictionary`2", {"TKey", "TValue"}, 0);

    // The core library's own types.
    _coreModule->Add(TypeOf<VoidType>());

    // The engine's scene objects and value types, described before anything can name them.
    RegisterEngineTypes(*this);
}

}  // namespace Framework
