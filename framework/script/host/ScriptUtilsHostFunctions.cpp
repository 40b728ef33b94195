// The small host functions scripts call (see ScriptUtils.h).
#include <charconv>
#include <cstdint>

#include "core/util/AssemblyHelper.h"
#include "core/util/TypeHelper.h"
#include "core/util/TypeRegistry.h"
#include "framework/data/IntData.h"
#include "framework/script/host/AddableComponent.h"
#include "framework/script/host/ScriptUtils.h"
#include "platform/base/Exception.h"
#include "platform/base/Format.h"
#include "platform/engine/Transform.h"

namespace QuorScript::Host {

using Framework::Any;
using Framework::TypeInfo;

// Provides the helpers that scripts use for types, conversions, scene components, and reading
// texts and numbers. The component functions share one path: the type name is resolved through
// GetType, the target is reduced to a scene object, and a collector fills a list from that object,
// its children or its parents. The single forms stop at the first match and return null when there
// is none. GetType answers an unknown name with null, while the component functions turn that into
// an exception.
std::string ScriptUtils::GetTypeName(const Any& value) { return value.HasValue() ? value.Type()->FullName() : ""; }

const TypeInfo* ScriptUtils::GetType(std::string_view typeName) {
    if (typeName.empty()) return nullptr;
    Framework::TypeRegistry& registry = Framework::TypeRegistry::Instance();
    // The search widens step by step: the module of ScriptUtils, then the registry, then a lookup
    // by partial name or by module. A type in the first module therefore wins over one of the same
    // name elsewhere.
    if (const TypeInfo* own = registry.Find(typeid(ScriptUtils))) {
        if (const Framework::Module* module = own->GetModule()) {
            if (const TypeInfo* found = module->GetType(typeName)) return found;
        }
    }
    if (const TypeInfo* found = registry.GetType(typeName)) return found;
    const std::size_t dot = typeName.find('.');
    if (dot == std::string_view::npos) return Framework::AssemblyHelper::GetTypeFromPartialName(typeName);
    // The part before the first dot is taken as the module name, but the type is still looked up
    // by its full name: "Foo.Bar.Baz" asks module "Foo" for "Foo.Bar.Baz".
    const Framework::Module* module = Framework::AssemblyHelper::GetAssembly(typeName.substr(0, dot));
    return module ? module->GetType(typeName) : nullptr;
}

Any ScriptUtils::Convert(const Any& value, const TypeInfo* type) {
    if (type && type->IsEnum() && value.HasValue()) {
        // The value becomes a 64-bit integer first, so whatever ChangeType can turn into the
        // number 2 gives the enum value 2 of the type.
        const Any number = Framework::TypeHelper::ChangeType(value, Framework::TypeOf<std::int64_t>());
        return Any::EnumValue(type, number.As<std::int64_t>());
    }
    Framework::Log::Error("Convert {0} to {1} - Not implemented yet", value.ToString(),
                          type ? type->FullName() : std::string("null"));
    return Any();
}

Any ScriptUtils::Convert(const Any& value, std::string_view typeName) {
    const TypeInfo* type = GetType(typeName);
    if (!type) throw Base::ArgumentNullException("type");
    return Convert(value, type);
}

void ScriptUtils::DebugInspector(const Any& value) { Framework::Log::Debug("Debug " + value.ToString()); }

Any ScriptUtils::GetDefault(const TypeInfo* type) {
    // A null type and a type that is not a value type both give an empty value; no instance is
    // created for them.
    if (!type || !type->IsValueType()) return Any();
    return type->CreateInstance();
}

Framework::Array<std::string> ScriptUtils::CreateArrayOfString(const Framework::Array<Any>& values) {
    Framework::Array<std::string> texts(values.Length());
    for (std::size_t i = 0; i < values.Length(); ++i) {
        // An empty value is skipped but keeps its slot, so positions match the input: in ["a",
        // empty, "b"] the "b" stays at index 2.
        if (!values[i].HasValue()) continue;
        const std::string* text = values[i].TryGet<std::string>();
        // Values are not converted to text: a number 5 in the list throws instead of becoming "5".
        if (!text) throw Base::InvalidCastException("Invalid cast from " + values[i].Type()->FullName() + " to string");
        texts[i] = *text;
    }
    return texts;
}

// ---- Components --------------------------------------------------------------------------------

namespace {

Engine::GameObject* SceneObjectOf(const Any& target) {
    if (!target.HasValue()) throw Base::ArgumentNullException("target");
    if (auto* sceneObject = target.As<Engine::GameObject*>()) return sceneObject;
    throw Base::ArgumentNullException("target");
}

Engine::GameObject* TargetObject(const Any& target) {
    if (target.HasValue() && target.Type()->IsAssignableFrom(Framework::TypeOf<Engine::GameObject>()))
        return SceneObjectOf(target);
    if (target.HasValue()) {
        // A component stands for the object that holds it, so scripts can pass either one as
        // target.
        if (auto* component = target.As<Engine::Component*>()) return component->gameObject();
    }
    throw Base::ArgumentNullException("target");
}

const TypeInfo* RequireType(std::string_view typeName) {
    const TypeInfo* type = ScriptUtils::GetType(typeName);
    if (!type) throw Base::ArgumentNullException("type");
    return type;
}

bool IsOfType(const Engine::Component* component, const TypeInfo* type) {
    // typeid looks at the object behind the pointer, so a search for a base type also finds
    // components of derived types. A component whose own class is not registered matches nothing.
    const TypeInfo* actual = Framework::TypeRegistry::Instance().Find(typeid(*component));
    return actual && type->IsAssignableFrom(actual);
}

// Appends to the list without clearing it, which lets the two walks below gather the matches of
// several objects in one list.
void Collect(const Engine::GameObject* object, const TypeInfo* type, std::vector<Engine::Component*>& found,
             bool firstOnly) {
    for (Engine::Component* c : object->GetComponents()) {
        if (!IsOfType(c, type)) continue;
        found.push_back(c);
        if (firstOnly) return;
    }
}

void CollectInChildren(const Engine::GameObject* object, const TypeInfo* type, std::vector<Engine::Component*>& found,
                       bool firstOnly) {
    // Inactive objects add nothing themselves, though the walk still goes on to their children. An
    // object's own components come before those of its children, depth first.
    if (object->activeInHierarchy()) Collect(object, type, found, firstOnly);
    for (const Engine::GameObject* child : object->children()) {
        // Tested before each child, so a match in one branch keeps the remaining siblings from
        // being visited.
        if (firstOnly && !found.empty()) return;
        CollectInChildren(child, type, found, firstOnly);
    }
}

void CollectInParent(const Engine::GameObject* object, const TypeInfo* type, std::vector<Engine::Component*>& found,
                     bool firstOnly) {
    // The walk begins at the object itself, so a match there comes before those of its parents. It
    // ends past the root or, with firstOnly, once something was found.
    for (; object && !(firstOnly && !found.empty()); object = object->parent())
        if (object->activeInHierarchy()) Collect(object, type, found, firstOnly);
}

Engine::Component* First(const std::vector<Engine::Component*>& found) { return found.empty() ? nullptr : found[0]; }

}  // namespace

Engine::Component* ScriptUtils::GetComponent(const Any& target, std::string_view typeName) {
    std::vector<Engine::Component*> found;
    // The type is resolved before the target, so when both are wrong the exception names the type.
    const TypeInfo* type = RequireType(typeName);
    Collect(TargetObject(target), type, found, true);
    return First(found);
}

std::vector<Engine::Component*> ScriptUtils::GetComponents(const Any& target, std::string_view typeName) {
    std::vector<Engine::Component*> found;
    const TypeInfo* type = RequireType(typeName);
    Collect(TargetObject(target), type, found, false);
    return found;
}

Engine::Component* ScriptUtils::GetComponentInChildren(const Any& target, std::string_view typeName) {
    std::vector<Engine::Component*> found;
    const TypeInfo* type = RequireType(typeName);
    CollectInChildren(TargetObject(target), type, found, true);
    return First(found);
}

std::vector<Engine::Component*> ScriptUtils::GetComponentsInChildren(const Any& target, std::string_view typeName) {
    std::vector<Engine::Component*> found;
    const TypeInfo* type = RequireType(typeName);
    CollectInChildren(TargetObject(target), type, found, false);
    return found;
}

Engine::Component* ScriptUtils::GetComponentInParent(const Any& target, std::string_view typeName) {
    std::vector<Engine::Component*> found;
    const TypeInfo* type = RequireType(typeName);
    CollectInParent(TargetObject(target), type, found, true);
    return First(found);
}

std::vector<Engine::Component*> ScriptUtils::GetComponentsInParent(const Any& target, std::string_view typeName) {
    std::vector<Engine::Component*> found;
    const TypeInfo* type = RequireType(typeName);
    CollectInParent(TargetObject(target), type, found, false);
    return found;
}

Engine::Component* ScriptUtils::AddComponent(const Any& target, std::string_view typeName) {
    const TypeInfo* type = RequireType(typeName);
    Engine::GameObject* sceneObject = TargetObject(target);
    // The type is known here just by its description, so the code that creates the component comes
    // from an AddableComponent attribute on it. A type without that attribute cannot be added and
    // throws.
    const auto attributes = type->GetCustomAttributes(Framework::TypeOf<AddableComponent>(), false);
    const AddableComponent* addable = attributes.empty() ? nullptr : attributes.front().TryGet<AddableComponent>();
    if (!addable) throw Base::ArgumentException("Cannot add a component of type " + type->FullName(), "type");
    return addable->add(*sceneObject);
}

Engine::Component* ScriptUtils::GetOrAddComponent(const Any& target, std::string_view typeName) {
    // A component of a derived type counts as present too, so asking for its base type returns it
    // and adds nothing.
    if (Engine::Component* present = GetComponent(target, typeName)) return present;
    return AddComponent(target, typeName);
}

// ---- Texts, numbers and dates ------------------------------------------------------------------

bool ScriptUtils::IsFirstDatePreviousSecond(const Base::DateTime& first, const Base::DateTime& second) {
    // Strictly earlier, compared in ticks: two equal dates give false.
    return first.Ticks() < second.Ticks();
}

bool ScriptUtils::IsNullOrBlank(const std::optional<std::string>& text) {
    if (!text) return true;
    for (const char c : *text) {
        // Where char is signed, a UTF-8 byte such as 0xC3 would be -61 and pass for blank; as
        // unsigned it is 195.
        const auto code = static_cast<unsigned char>(c);
        // Blank means the codes 0 to 32 and 127. An empty text never gets here and counts as
        // blank.
        if (code > 32 && code != 127) return false;
    }
    return true;
}

std::shared_ptr<Framework::Data::IntData> ScriptUtils::ParseInt(const std::optional<std::string>& text) {
    if (!text) return nullptr;
    auto isSpace = [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); };
    std::string_view s = *text;
    while (!s.empty() && isSpace(s.front())) s.remove_prefix(1);
    while (!s.empty() && isSpace(s.back())) s.remove_suffix(1);
    // from_chars reads a minus sign but no plus sign: a plus must be followed by a digit.
    if (!s.empty() && s.front() == '+') {
        s.remove_prefix(1);
        // Without this test "+-5" would lose its plus and be read as -5. "+42" passes and gives
        // 42.
        if (s.empty() || s.front() < '0' || s.front() > '9') return nullptr;
    }
    std::int32_t value = 0;
    const auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), value);
    // Both tests are needed: "12a" parses without error but stops at the "a", while "3000000000"
    // is read to its end but does not fit 32 bits. Either way the result is null, as it is for a
    // blank text.
    if (error != std::errc() || end != s.data() + s.size()) return nullptr;
    auto result = std::make_shared<Framework::Data::IntData>();
    result->value = value;
    return result;
}

// ---- Debug listing -----------------------------------------------------------------------------

void ScriptUtils::DebugDisplayAllFunctions(std::string_view typeName) {
    const TypeInfo* type = Framework::AssemblyHelper::FindType(typeName);
    if (!type) {
        Framework::Log::Trace("Type {0} not found", typeName);
        return;
    }
    std::string list;
    const auto flags = Framework::BindingFlags::Static | Framework::BindingFlags::Public |
                       Framework::BindingFlags::FlattenHierarchy;
    for (const Framework::MethodInfo* method : type->GetMethods(flags)) {
        if (!list.empty()) list += '\n';
        // A method without a return type is listed as void, so a line has the form "void Name(A,
        // B)".
        list += method->ReturnType() ? method->ReturnType()->FullName() : std::string("void");
        list += ' ';
        list += method->Name();
        list += '(';
        const auto parameters = method->GetParameters();
        for (std::size_t i = 0; i < parameters.size(); ++i) {
            if (i > 0) list += ", ";
            list += parameters[i].ParameterType() ? parameters[i].ParameterType()->FullName() : std::string("?");
        }
        list += ')';
    }
    Framework::Log::Trace("All methods:\n{0}", list);
}

}  // namespace QuorScript::Host
