#pragma once
// The browsing state of the global inspector: a stack of levels over one live object, read
// through the type registry. Level 0 lists the inspected object's fields and properties; a
// navigable entry (an object, array, list or dictionary) opens as a further level with
// AddField, and RemoveField closes the top level. The four per-level lists (fieldList,
// memberValues, scrollList, currentPath) run in parallel and currentListIndex is the index of
// the top level. The lists do not exist before the first ResetInspector or InspectObject.
//
// The content drawing (OnGUI) draws nothing; what a drawing would present is the state
// below, and StateText gives it as text: the breadcrumb, then one line per entry of the top
// level.
//
// The class-wide state is made on first use: classPath starts from the preference
// "GlobalInspectorGUIImpl.classPath" (default "Gameplaymanager.Instance"), which nothing
// writes. RefreshCurrentField and RemoveField with no level open are programming errors
// (ArgumentOutOfRangeException) and change nothing. Main thread only.

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/util/Any.h"
#include "platform/engine/GUILayoutOption.h"
#include "platform/engine/Vector2.h"

namespace Framework::Diagnostics {

class GlobalInspectorGUIImpl {
public:
    class FieldInfoCustom;
    using Field = std::shared_ptr<FieldInfoCustom>;
    using FieldList = std::vector<Field>;

    static constexpr const char* kClassPathKey = "GlobalInspectorGUIImpl.classPath";
    static constexpr const char* kDefaultClassPath = "Gameplaymanager.Instance";

    // Content drawing: draws nothing and returns false (it makes sure the state exists).
    static bool OnGUI();
    // Starts browsing `obj` as level 0 (an absent object is an ArgumentNullException).
    static void InspectObject(const Any& obj);
    // Fixed width `width` × the screen width, then fixed height `height` × the screen height.
    static std::array<Engine::GUILayoutOption, 2> GetLayoutOption(float width, float height);

    // Opens a level for `f` on top of the stack.
    static void AddField(const Field& f);
    // Builds a root entry for `obj` of `fieldType` and opens its level.
    static void AddField(const TypeInfo* fieldType, const Any& obj);
    // Rebuilds the top level's entries from its entry's stored value.
    static void RefreshCurrentField();
    // Closes the top level.
    static void RemoveField();
    // Empties the stack.
    static void ResetInspector();

    // The breadcrumb ("Root > items"), then per entry of the top level a line
    // "name : type = value" (the display name for a navigable value, "null" for none) with
    // its set flags and then its member's editor annotations (InspectorAnnotations.h) in
    // brackets: "[static, navigable, removable]", "[read-only]". Empty with no level.
    static std::string StateText();

    // --- State (read-only views) -------------------------------------------------------
    static const std::string& classPath();
    static const std::string& classPathFeedback();
    static const TypeInfo* baseClassType();
    static int currentListIndex();
    static bool HasLevels();
    static const std::vector<FieldList>& fieldList();
    static const FieldList& memberValues();
    static const std::vector<Engine::Vector2>& scrollList();
    static const std::vector<std::string>& currentPath();
    static const std::string& filterText();
    static const std::string& filterTextLower();
    // The engine's 2-, 3- and 4-component vectors, quaternion, colour and 4 × 4 matrix.
    static const std::array<const TypeInfo*, 6>& nonNavigableTypes();
};

}  // namespace Framework::Diagnostics
