/*
 * Turns a value into the entries of one inspector level and lets an entry change the object it
 * came from. Level building picks items, dictionary values or reflected members by the type, and
 * each new entry reads its value and works out its flags at once. An entry keeps its parent entry
 * and, for an element, the index or key it was listed under, which is how RemoveFromParentArray
 * finds its target. ToggleBoolean writes through the parent object instead. Entries are snapshots,
 * so a changed level has to be listed again.
 */
#include "framework/diagnostics/debug/FieldInfoCustom.h"

#include <algorithm>
#include <span>
#include <vector>

#include "core/util/Attribute.h"
#include "core/util/CollectionView.h"
#include "core/util/EngineTypes.h"
#include "core/util/ExtensionsLinq.h"
#include "core/util/ReflectionHelper.h"

namespace Framework::Diagnostics {

namespace {

using Reflection::DictionaryView;
using Reflection::ListView;
using Reflection::ReflectionHelper;


// The declared item type of a list or dictionary: its generic argument at `position`, or
// the object type for a collection type without generic arguments.
const TypeInfo* InspectedItemType(const TypeInfo* t, std::size_t position) {
    const auto arguments = t->GetGenericArguments();
    return position < arguments.size() ? arguments[position] : TypeOf<Any>();
}

// The search goes on behind the inserted text, so a `to` that contains `from` is not replaced
// again. `from` must not be empty: an empty text is found at every position and the loop would not
// end.
std::string ReplaceEveryOccurrence(std::string text, const std::string& from, const std::string& to) {
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

}  // namespace

GlobalInspectorGUIImpl::FieldInfoCustom::FieldInfoCustom(const MemberInfo* m, const Any& parent, Field parentField)
    : _name(m->Name()), _member(m), _parent(parent), _parentField(std::move(parentField)) {
    _isStatic = ReflectionHelper::IsStatic(m);
    _value = ReflectionHelper::GetFieldOrPropertyValue(m, parent);
    _type = _value.HasValue() ? _value.Type() : ReflectionHelper::GetFieldOrPropertyType(m);
    // Runs last in each constructor, because the flags are worked out from _type, _value and
    // _parentField.
    SetCommonFlags();
}

// A root entry counts as static and has no parent, parent entry or element key, so ToggleBoolean
// and RemoveFromParentArray do nothing on it.
GlobalInspectorGUIImpl::FieldInfoCustom::FieldInfoCustom(const TypeInfo* type, const Any& value)
    : _name(type->Name()), _type(type), _isStatic(true), _value(value) {
    SetCommonFlags();
}

// The type is read from the `value` parameter and not from _value: _type is declared first, so it
// is initialised while _value is still empty.
GlobalInspectorGUIImpl::FieldInfoCustom::FieldInfoCustom(ElementTag, std::string name, const TypeInfo* declaredType,
                                                         const Any& value, Field parentField, bool isStatic,
                                                         Any parentArrayId)
    : _name(std::move(name)),
      _type(value.HasValue() ? value.Type() : declaredType),
      _isStatic(isStatic),
      _value(value),
      _parentField(std::move(parentField)),
      _parentArrayId(std::move(parentArrayId)) {
    SetCommonFlags();
}

void GlobalInspectorGUIImpl::FieldInfoCustom::SetCommonFlags() {
    _isNavigable = TypeIsNavigable(_type);
    _isArray = _type->IsArray();
    _isList = ListView::Implements(_type);
    _isDict = DictionaryView::Implements(_type);
    // Reads the parent entry's own flags, which are ready because an entry is fully built before
    // its level is listed.
    _isRemovable = _parentField && (_parentField->_isList || _parentField->_isDict);
    // Stays empty for plain or absent values; StateText makes the same test before it shows the
    // display name.
    if (_isNavigable && _value.HasValue()) _displayName = GetDisplayName(_type, _value);
}

GlobalInspectorGUIImpl::Field GlobalInspectorGUIImpl::FieldInfoCustom::Element(std::string name, const TypeInfo* declaredType, const Any& value,
                                                       const Field& parentField, Any parentArrayId) {
    return std::make_shared<FieldInfoCustom>(ElementTag{}, std::move(name), declaredType, value, parentField, false,
                                             std::move(parentArrayId));
}

// The kind of type decides the level: arrays and lists give their items, dictionaries their
// values, and only other types their members. A collection therefore never shows its own fields or
// properties, and one without a readable value gives an empty level.
GlobalInspectorGUIImpl::FieldList GlobalInspectorGUIImpl::FieldInfoCustom::GetAllFieldsFromType(const TypeInfo* t, const Any& value,
                                                                        const Field& parentField) {
    FieldList out;
    // A collection that is absent (or of another type than `t` says) has no items to list.
    const bool readable = value.HasValue() && t->IsAssignableFrom(value.Type());
    if (t->IsArray() || ListView::Implements(t)) {
        if (!readable) return out;
        const TypeInfo* declared = t->IsArray() ? t->GetElementType() : InspectedItemType(t, 0);
        const std::size_t n = ListView::Count(value);
        for (std::size_t i = 0; i < n; ++i) {
            // Kept as an int32 because RemoveFromParentArray reads the index back as exactly that
            // type.
            const auto index = static_cast<std::int32_t>(i);
            out.push_back(Element(std::to_string(i), declared, ListView::Item(value, i), parentField, Any(index)));
        }
        return out;
    }
    if (DictionaryView::Implements(t)) {
        if (!readable) return out;
        // Argument 1 is the value type, Int32 for a dictionary of String to Int32. It only decides
        // the entry's type when the item itself is absent.
        const TypeInfo* declared = InspectedItemType(t, 1);
        DictionaryView::ForEach(value, [&](const Any& key, const Any& item) {
            // The name is the key's text, but the key itself is kept for removal, so two keys with
            // the same text still remove the right item.
            out.push_back(Element(key.ToString(), declared, item, parentField, key));
        });
        return out;
    }
    static const std::vector<const TypeInfo*> excluded{TypeOf<ObsoleteAttribute>()};
    for (const MemberInfo* m :
         ReflectionHelper::GetMembers(t, bindingFlags, MemberTypes::Field | MemberTypes::Property, &excluded))
        out.push_back(std::make_shared<FieldInfoCustom>(m, value, parentField));
    // Called after the members, so "Children" ends the level.
    AppendChildren(t, value, parentField, out);
    return out;
}

// Compares the type exactly, so a type derived from GameObject or Transform gets no "Children"
// entry. Nor does an absent value, which leaves `transform` null.
void GlobalInspectorGUIImpl::FieldInfoCustom::AppendChildren(const TypeInfo* t, const Any& value,
                                                             const Field& parentField, FieldList& out) {
    Engine::Transform* transform = nullptr;
    if (t == TypeOf<Engine::GameObject>()) {
        if (auto* sceneObject = value.TryGet<Engine::GameObject>()) transform = sceneObject->transform();
    } else if (t == TypeOf<Engine::Transform>()) {
        transform = value.TryGet<Engine::Transform>();
    }
    if (!transform) return;
    using Children = Array<std::shared_ptr<Engine::Transform>>;
    Children children(static_cast<std::size_t>(transform->childCount()));
    // The empty owner makes these pointers non-owning: dropping the array must not delete
    // transforms that belong to the scene. They are valid only as long as the scene keeps those
    // transforms.
    for (int i = 0; i < transform->childCount(); ++i)
        children[static_cast<std::size_t>(i)] = std::shared_ptr<Engine::Transform>(std::shared_ptr<void>(), transform->GetChild(i));
    // Has no element key, so RemoveFromParentArray leaves it alone.
    out.push_back(std::make_shared<FieldInfoCustom>(ElementTag{}, "Children", TypeOf<Children>(),
                                                    Any(std::move(children)), parentField, false, Any()));
}

// The entry must already be held by a shared_ptr, as shared_from_this throws otherwise. The new
// entries then keep this one alive as their parent.
GlobalInspectorGUIImpl::FieldList GlobalInspectorGUIImpl::FieldInfoCustom::GetAllFieldsFromType(const Any& value) {
    return GetAllFieldsFromType(_type, value, shared_from_this());
}

void GlobalInspectorGUIImpl::FieldInfoCustom::ToggleBoolean() {
    if (!_parent.HasValue()) return;
    const TypeInfo* holder = _parent.Type();
    // Looks the member up again by name in the parent's run-time type; a field is preferred to a
    // property of the same name.
    if (const FieldInfo* field = holder->GetField(_name, bindingFlags)) {
        const bool b = field->GetValue(_parent).As<bool>();
        field->SetValue(_parent, Any(!b));
        _value = Any(!b);
        return;
    }
    const PropertyInfo* property = holder->GetProperty(_name, bindingFlags);
    if (!property) return;
    const MethodInfo* getter = property->GetGetMethod();
    if (!getter) return;
    // The property is read before the setter is looked up, and one without a setter returns with
    // its value and this entry unchanged.
    const bool b = getter->Invoke(_parent, std::span<const Any>()).As<bool>();
    const MethodInfo* setter = property->GetSetMethod();
    if (!setter) return;
    const Any flipped(!b);
    setter->Invoke(_parent, std::span<const Any>(&flipped, 1));
    // Read back instead of assumed, since a setter may ignore or alter what it is given.
    _value = getter->Invoke(_parent, std::span<const Any>());
}

// Works on the collection held by the parent entry. Sibling entries keep their old indices: after
// removing 1 from a list of three, entry "2" still holds index 2 although its item is now at 1.
// List the level again before another removal.
void GlobalInspectorGUIImpl::FieldInfoCustom::RemoveFromParentArray() {
    if (!_parentArrayId.HasValue() || !_parentField) return;
    if (_parentField->_isList) {
        ListView::RemoveAt(_parentField->_value, _parentArrayId.As<std::int32_t>());
    } else if (_parentField->_isDict) {
        DictionaryView::Remove(_parentField->_value, _parentArrayId);
    }
}

bool GlobalInspectorGUIImpl::FieldInfoCustom::TypeIsNavigable(const TypeInfo* type) {
    if (!type) return false;
    const std::string& fullName = type->FullName();
    // System types are shown as plain values, except collections: System.Int32 cannot be opened,
    // while an array of it can.
    if (fullName.starts_with("System.") && !type->IsArray() && !DictionaryView::Implements(type) &&
        !ListView::Implements(type))
        return false;
    // Matches by full name. The first call also builds the inspector state that holds this list.
    for (const TypeInfo* plain : GlobalInspectorGUIImpl::nonNavigableTypes()) {
        if (plain->FullName() == fullName) return false;
    }
    return !type->IsEnum();
}

// Needs a present value, as the collection branches count its items. A "name" member wins over
// "id", and both win over the collection forms, so a collection with a name is shown by that name.
std::string GlobalInspectorGUIImpl::FieldInfoCustom::GetDisplayName(const TypeInfo* type, const Any& value) {
    Any n = ReflectionHelper::GetObjectFieldValue(value, "name", false);
    if (!n.HasValue()) n = ReflectionHelper::GetObjectFieldValue(value, "id", false);
    if (n.HasValue()) return n.ToString() + " (" + type->Name() + ")";
    // Has to come before the list test, because arrays count as lists too. Every bracket pair gets
    // the outer count: with four items "Int32[][]" becomes "Int32[4][4]".
    if (type->IsArray())
        return ReplaceEveryOccurrence(type->Name(), "[]", "[" + std::to_string(ListView::Count(value)) + "]");
    const auto arguments = type->GetGenericArguments();
    if (ListView::Implements(type)) {
        if (arguments.empty()) return type->FullName();
        return "IList<" + arguments[0]->ToString() + ">[" + std::to_string(ListView::Count(value)) + "]";
    }
    if (DictionaryView::Implements(type)) {
        if (arguments.empty()) return type->FullName();
        return "IDictionary<" + ExtensionsLinq::AggregateAuto(arguments, ", ").value_or("") + ">[" +
               std::to_string(DictionaryView::Count(value)) + "]";
    }
    return type->FullName();
}

}  // namespace Framework::Diagnostics
