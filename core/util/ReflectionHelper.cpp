#include "core/util/ReflectionHelper.h"

#include "core/util/AssemblyHelper.h"
#include "core/util/TypeHelper.h"
#include "core/util/TypeRegistry.h"
#include "platform/base/Culture.h"
#include "platform/base/Exception.h"

namespace Framework::Reflection {

namespace {

std::vector<std::string_view> SplitDots(std::string_view path) {
    std::vector<std::string_view> out;
    std::size_t start = 0;
    for (std::size_t i = 0; i <= path.size(); ++i) {
        if (i == path.size() || path[i] == '.') {
            out.push_back(path.substr(start, i - start));
            start = i + 1;
        }
    }
    return out;
}

BindingFlags LookupFlags(bool allowPrivate) {
    BindingFlags f = BindingFlags::Instance | BindingFlags::Static | BindingFlags::Public;
    return allowPrivate ? f | BindingFlags::NonPublic : f;
}

const TypeInfo* AsTypeObject(const Any& value) {
    if (!value.HasValue() || value.Type() != TypeOf<TypeInfo>()) return nullptr;
    return static_cast<const TypeInfo*>(value.Data());
}

Any TypeObject(const TypeInfo* type) { return type ? Any::Ref(type) : Any(); }

// The getter a path read goes through: a public one, or any with `allowPrivate`.
const MethodInfo* Getter(const PropertyInfo* p, bool allowPrivate) { return p->GetGetMethod(allowPrivate); }

// One step of a path: the member `name` of the current value (or of the type it names).
Any ReadStep(const Any& current, std::string_view name, bool allowPrivate) {
    const BindingFlags flags = LookupFlags(allowPrivate);
    Any value;
    if (current.HasValue()) {
        if (const TypeInfo* type = AsTypeObject(current)) {
            if (const MemberInfo* m = type->FindMember(name, flags)) {
                if (m->MemberType() == MemberTypes::NestedType) {
                    value = TypeObject(type->GetNestedType(name, BindingFlags::Public));
                } else if (m->MemberType() == MemberTypes::Property) {
                    const MethodInfo* g = Getter(static_cast<const PropertyInfo*>(m), allowPrivate);
                    if (g && g->IsStatic()) value = g->Invoke(Any(), std::span<const Any>());
                } else if (m->MemberType() == MemberTypes::Field && m->IsStatic()) {
                    value = static_cast<const FieldInfo*>(m)->GetValue(Any());
                }
            }
        } else if (const MemberInfo* m = current.Type()->FindMember(name, flags)) {
            if (m->MemberType() == MemberTypes::Property) {
                if (const MethodInfo* g = Getter(static_cast<const PropertyInfo*>(m), allowPrivate))
                    value = g->Invoke(g->IsStatic() ? Any() : current, std::span<const Any>());
            } else if (m->MemberType() == MemberTypes::Field) {
                value = static_cast<const FieldInfo*>(m)->GetValue(m->IsStatic() ? Any() : current);
            }
        }
    }
    if (value.HasValue()) return value;
    return TypeObject(ReflectionHelper::GetType(name));
}

}  // namespace

Any ReflectionHelper::GetReflectionValue(const Any& obj, std::string_view property, bool allowPrivate) {
    Any current = obj;
    for (std::string_view segment : SplitDots(property)) {
        current = ReadStep(current, segment, allowPrivate);
        if (!current.HasValue()) return Any();
    }
    return current;
}

bool ReflectionHelper::SetReflectionValue(const Any& obj, std::string_view property, const Any& value,
                                          bool allowPrivate) {
    const std::vector<std::string_view> segments = SplitDots(property);
    Any current = obj;
    for (std::size_t i = 0; i + 1 < segments.size(); ++i) {
        current = ReadStep(current, segments[i], false);
        if (!current.HasValue()) return false;
    }
    // A path that ends at no object has nothing to write to.
    if (!current.HasValue()) return false;
    const std::string_view last = segments.back();
    const TypeInfo* owner = AsTypeObject(current);
    if (!owner) owner = current.Type();

    const MemberInfo* m = owner->FindMember(last, LookupFlags(allowPrivate));
    if (!m) return false;
    const TypeInfo* memberType = nullptr;
    if (m->MemberType() == MemberTypes::Field) {
        memberType = static_cast<const FieldInfo*>(m)->FieldType();
    } else if (m->MemberType() == MemberTypes::Property) {
        const MethodInfo* g = static_cast<const PropertyInfo*>(m)->GetGetMethod();
        if (!g) return false;
        memberType = g->ReturnType();
    } else {
        return false;
    }

    Any toWrite = value;
    if (value.Type() == TypeOf<std::string>()) toWrite = CastPropertyValue(memberType, value.As<std::string>());

    const MemberInfo* target = owner->FindMember(last, findAllFlags);
    if (!target) return false;
    const Any self = AsTypeObject(current) ? Any() : current;
    if (target->MemberType() == MemberTypes::Property) {
        const MethodInfo* s = static_cast<const PropertyInfo*>(target)->GetSetMethod();
        if (!s) return false;
        s->Invoke(s->IsStatic() ? Any() : self, std::span<const Any>(&toWrite, 1));
    } else if (target->MemberType() == MemberTypes::Field) {
        const auto* f = static_cast<const FieldInfo*>(target);
        if (!f->IsStatic() && !self.HasValue()) return false;
        f->SetValue(f->IsStatic() ? Any() : self, toWrite);
    }
    return true;
}

const TypeInfo* ReflectionHelper::GetType(std::string_view typeName) {
    TypeRegistry& registry = TypeRegistry::Instance();
    if (typeName.find(',') != std::string_view::npos) {
        if (const TypeInfo* t = registry.GetType(typeName)) return t;
    } else if (const TypeInfo* t = registry.CoreModule().GetType(typeName)) {
        return t;
    }
    if (const TypeInfo* t = registry.BaseModule().GetType(typeName)) return t;
    return AssemblyHelper::GetTypeFromPartialName(typeName);
}

Any ReflectionHelper::CastPropertyValue(const TypeInfo* type, std::string_view value) {
    if (!type || value.empty()) return Any();
    if (type->IsEnum()) {
        if (const EnumValue* e = type->FindEnumName(value)) return Any::EnumValue(type, e->value);
        const std::size_t dot = value.rfind('.');
        if (dot != std::string_view::npos) {
            if (const EnumValue* e = type->FindEnumName(value.substr(dot + 1))) return Any::EnumValue(type, e->value);
        }
    }
    if (type == TypeOf<bool>()) return Any(value == "1" || value == "true" || value == "on" || value == "checked");
    const TypeHelper::TypeTool* tool = TypeHelper::FindTypeTool(type);
    if (tool && tool->customId != TypeHelper::FAST_TYPE::VOID) return TypeHelper::ParseAs(std::string(value), tool->customId);
    throw Base::InvalidCastException("Invalid cast from 'System.String' to '" + type->FullName() + "'.");
}

std::vector<const MemberInfo*> ReflectionHelper::GetMembers(const TypeInfo* type, BindingFlags bindingFlags,
                                                            MemberTypes memberTypes,
                                                            const std::vector<const TypeInfo*>* excludingAttr) {
    std::vector<const MemberInfo*> out;
    if (!type) return out;
    for (const MemberInfo* m : type->GetMembers(bindingFlags)) {
        if (!HasKind(memberTypes, m->MemberType())) continue;
        if (m->MemberType() == MemberTypes::Property && !static_cast<const PropertyInfo*>(m)->GetGetMethod()) continue;
        if (excludingAttr && HasAnyAttribute(m, *excludingAttr)) continue;
        out.push_back(m);
    }
    return out;
}

Any ReflectionHelper::GetObjectFieldValue(const Any& obj, std::string_view fieldName, bool caseSensitive) {
    if (!obj.HasValue()) return Any();
    const BindingFlags flags = BindingFlags::Instance | BindingFlags::Public | BindingFlags::NonPublic |
                               BindingFlags::FlattenHierarchy;
    const Base::Culture& culture = Base::Culture::Current();
    const std::string wanted = caseSensitive ? std::string(fieldName) : culture.ToLower(fieldName);
    for (const MemberInfo* m : GetMembers(obj.Type(), flags, MemberTypes::Field | MemberTypes::Property, nullptr)) {
        const bool same = caseSensitive ? m->Name() == wanted : culture.ToLower(m->Name()) == wanted;
        if (same) return GetFieldOrPropertyValue(m, obj);
    }
    return Any();
}

Any ReflectionHelper::GetFieldOrPropertyValue(const MemberInfo* m, const Any& instance) {
    try {
        if (m && m->MemberType() == MemberTypes::Field) {
            const auto* f = static_cast<const FieldInfo*>(m);
            if (f->IsStatic()) return f->GetValue(Any());
            return instance.HasValue() ? f->GetValue(instance) : Any();
        }
        if (m && m->MemberType() == MemberTypes::Property) {
            const MethodInfo* g = static_cast<const PropertyInfo*>(m)->GetGetMethod();
            if (g) {
                if (g->IsStatic()) return g->Invoke(Any(), std::span<const Any>());
                return instance.HasValue() ? g->Invoke(instance, std::span<const Any>()) : Any();
            }
        }
    } catch (...) {
    }
    return Any(std::string("null"));
}

bool ReflectionHelper::HasAttribute(const MemberInfo* m, const TypeInfo* attributeType) {
    return m && m->IsDefined(attributeType, true);
}

bool ReflectionHelper::HasAnyAttribute(const MemberInfo* m, const std::vector<const TypeInfo*>& attributeTypes) {
    for (const TypeInfo* t : attributeTypes) {
        if (HasAttribute(m, t)) return true;
    }
    return false;
}

bool ReflectionHelper::IsStatic(const MemberInfo* m) {
    switch (m->MemberType()) {
        case MemberTypes::Field: return m->IsStatic();
        case MemberTypes::Property: {
            const auto* p = static_cast<const PropertyInfo*>(m);
            if (const MethodInfo* g = p->GetGetMethod()) return g->IsStatic();
            if (const MethodInfo* s = p->GetSetMethod()) return s->IsStatic();
            return false;
        }
        case MemberTypes::Method: return m->IsStatic();
        default:
            throw Base::NotImplementedException(std::string(MemberTypeName(m->MemberType())) +
                                                " is not handled by this function");
    }
}

const TypeInfo* ReflectionHelper::GetFieldOrPropertyType(const MemberInfo* m) {
    switch (m->MemberType()) {
        case MemberTypes::Field: return static_cast<const FieldInfo*>(m)->FieldType();
        case MemberTypes::Property: return static_cast<const PropertyInfo*>(m)->PropertyType();
        default:
            throw Base::ArgumentException("Member type '" + std::string(MemberTypeName(m->MemberType())) +
                                          "' is not valid.");
    }
}

Any ReflectionHelper::ConvertToTypedArray(const Array<Any>* array, const TypeInfo* type) {
    if (!array) throw Base::NullReferenceException("array");
    if (type == TypeOf<Any>()) throw Base::ArgumentException("type");
    Any result = type->CreateArray(array->Length());
    const TypeOps& ops = result.Type()->Ops();
    for (std::size_t i = 0; i < array->Length(); ++i) ops.setItem(result.Data(), i, (*array)[i]);
    return result;
}

}  // namespace Framework::Reflection
