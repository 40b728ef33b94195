#pragma once
// One entry of an inspector level: a field or property of an object (member entry), an
// element of an array or list, a dictionary value or the "Children" of a scene object
// (element entry), or the inspected object itself (root entry). Each keeps the value read
// when it was built, its type (the value's run-time type when there is a value, else the
// declared one) and flags:
//  - isNavigable: the value can be opened as a level (TypeIsNavigable);
//  - isArray, isList (arrays count), isDict: the type's collection views;
//  - isRemovable: the entry's level lists a list or dictionary;
//  - displayName: for a navigable value, "<name or id> (<short type name>)", else an array's
//    "Int32[4]", a list's "IList<System.String>[2]", a dictionary's
//    "IDictionary<System.String, System.Int32>[3]" (a list or dictionary type without
//    generic arguments: its full name), else the type's full name.
// A member whose read fails holds the text "null". Members marked obsolete and properties
// without a public getter are never listed. Main thread only.

#include <memory>
#include <string>

#include "core/util/Any.h"
#include "core/util/MemberInfo.h"
#include "framework/diagnostics/debug/GlobalInspectorGUIImpl.h"

namespace Framework::Diagnostics {

class GlobalInspectorGUIImpl::FieldInfoCustom : public std::enable_shared_from_this<FieldInfoCustom> {
    struct ElementTag {};

public:
    using Field = GlobalInspectorGUIImpl::Field;
    using FieldList = GlobalInspectorGUIImpl::FieldList;

    // Instance and static, public and non-public, with the static members of base classes.
    static constexpr BindingFlags bindingFlags = BindingFlags::Instance | BindingFlags::Static |
                                                 BindingFlags::Public | BindingFlags::NonPublic |
                                                 BindingFlags::FlattenHierarchy;

    // A member entry: the field or property `m` of `parent`.
    FieldInfoCustom(const MemberInfo* m, const Any& parent, Field parentField);
    // A root entry: the object to inspect.
    FieldInfoCustom(const TypeInfo* type, const Any& value);
    // An element entry (made by the level building only).
    FieldInfoCustom(ElementTag, std::string name, const TypeInfo* declaredType, const Any& value, Field parentField,
                    bool isStatic, Any parentArrayId);

    // The entries of one level: those of `value` seen as `t`, listed by `parentField`.
    static FieldList GetAllFieldsFromType(const TypeInfo* t, const Any& value, const Field& parentField);
    // The same with this entry's type, listed by this entry.
    FieldList GetAllFieldsFromType(const Any& value);

    // Flips this boolean member in its parent (nothing without a parent or such a member). A
    // member whose value is not a boolean is an InvalidCastException and nothing changes.
    void ToggleBoolean();
    // Removes this element from its level's list (by index) or dictionary (by key); nothing
    // for an entry that is no element. An array refuses with a NotSupportedException. The
    // level is not rebuilt here (RefreshCurrentField does).
    void RemoveFromParentArray();

    const std::string& name() const { return _name; }
    const TypeInfo* type() const { return _type; }
    bool isStatic() const { return _isStatic; }
    const std::string& displayName() const { return _displayName; }
    const Any& value() const { return _value; }
    bool isNavigable() const { return _isNavigable; }
    bool isList() const { return _isList; }
    bool isArray() const { return _isArray; }
    bool isDict() const { return _isDict; }
    bool isRemovable() const { return _isRemovable; }
    // The field or property of a member entry; absent for the other entries.
    const MemberInfo* member() const { return _member; }
    const Any& parent() const { return _parent; }
    const Field& parentField() const { return _parentField; }
    // The key that removes an element: its index (an int32) or its dictionary key.
    const Any& parentArrayId() const { return _parentArrayId; }

    static bool TypeIsNavigable(const TypeInfo* type);
    static std::string GetDisplayName(const TypeInfo* type, const Any& value);

private:
    void SetCommonFlags();
    static Field Element(std::string name, const TypeInfo* declaredType, const Any& value, const Field& parentField,
                         Any parentArrayId);
    static void AppendChildren(const TypeInfo* t, const Any& value, const Field& parentField, FieldList& out);

    std::string _name;
    const MemberInfo* _member = nullptr;
    const TypeInfo* _type = nullptr;
    bool _isStatic = false;
    std::string _displayName;
    Any _value;
    bool _isNavigable = false;
    bool _isList = false;
    bool _isArray = false;
    bool _isDict = false;
    bool _isRemovable = false;
    Any _parent;
    Field _parentField;
    Any _parentArrayId;
};

}  // namespace Framework::Diagnostics
