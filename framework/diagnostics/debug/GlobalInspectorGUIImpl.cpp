/*
 * Holds the inspector's navigation as a stack of levels in one state shared by all its static
 * methods. Four parallel vectors describe a level: the opened entry, the entries listed for it,
 * its scroll position and its name in the path. InspectObject empties the stack and pushes the
 * root, AddField opens a level, RemoveField drops the current one and RefreshCurrentField lists
 * the last one again. StateText writes the path and the last level as text.
 */
#include "framework/diagnostics/debug/GlobalInspectorGUIImpl.h"

#include "core/util/EngineTypes.h"
#include "framework/diagnostics/debug/FieldInfoCustom.h"
#include "framework/diagnostics/debug/InspectorAnnotations.h"
#include "platform/base/Exception.h"
#include "platform/engine/Preferences.h"
#include "platform/engine/Screen.h"

namespace Framework::Diagnostics {

namespace {

// The class-wide state, made on first use.
struct InspectorState {
    std::string classPath = GlobalInspectorGUIImpl::kDefaultClassPath;
    std::string classPathFeedback = classPath;
    const TypeInfo* baseClassType = nullptr;
    // Set by AddField and ResetInspector and never cleared, so it stays true even while the stack
    // is empty.
    bool hasLevels = false;
    // fieldList, memberValues, scrollList and currentPath share one index per level and must grow
    // and shrink together.
    std::vector<GlobalInspectorGUIImpl::FieldList> fieldList;
    GlobalInspectorGUIImpl::FieldList memberValues;
    std::vector<Engine::Vector2> scrollList;
    // Position of the current level: after InspectObject the root is 0 and the level opened from
    // it is 1.
    int currentListIndex = 0;
    std::vector<std::string> currentPath;
    std::string filterText;
    std::string filterTextLower;
    std::array<const TypeInfo*, 6> nonNavigableTypes{};

    InspectorState() {
        nonNavigableTypes = {TypeOf<Engine::Vector2>(),    TypeOf<Engine::Vector3>(), TypeOf<Engine::Vector4>(),
                             TypeOf<Engine::Quaternion>(), TypeOf<Engine::Color>(),   TypeOf<Engine::Matrix4x4>()};
        classPath = Engine::Preferences::GetString(GlobalInspectorGUIImpl::kClassPathKey,
                                                   GlobalInspectorGUIImpl::kDefaultClassPath);
        // Copied again, because the member initialiser ran before the stored path was read.
        classPathFeedback = classPath;
    }

    // Clears both forms of the filter together, so that neither outlives the level it was typed
    // for.
    void ClearFilter() {
        filterText.clear();
        filterTextLower.clear();
    }
};

InspectorState& InspectorStateOnce() {
    // Built by the first caller. The constructor must not build entries or call this class's
    // accessors: they lead back here, and entering the initialisation of a static again is
    // undefined behaviour.
    static InspectorState state;
    return state;
}

}  // namespace

bool GlobalInspectorGUIImpl::OnGUI() {
    InspectorStateOnce();
    return false;
}

void GlobalInspectorGUIImpl::InspectObject(const Any& obj) {
    if (!obj.HasValue()) throw Base::ArgumentNullException("obj");
    // The old levels go first, so the object's entry becomes level 0.
    ResetInspector();
    InspectorState& s = InspectorStateOnce();
    s.baseClassType = obj.Type();
    s.classPath = obj.Type()->Name();
    AddField(s.baseClassType, obj);
    // AddField has raised the index from 0 to 1, but the root sits at position 0. Without this
    // step RemoveField would look one past the end.
    s.currentListIndex = 0;
}

// Both arguments are fractions of the screen: 1 and 0.05 on a 1920 x 1080 screen give a width of
// 1920 and a height of 54.
std::array<Engine::GUILayoutOption, 2> GlobalInspectorGUIImpl::GetLayoutOption(float width, float height) {
    return {Engine::GUILayoutOption{Engine::GUILayoutOption::Kind::FixedWidth,
                                    width * static_cast<float>(Engine::Screen::width())},
            Engine::GUILayoutOption{Engine::GUILayoutOption::Kind::FixedHeight,
                                    height * static_cast<float>(Engine::Screen::height())}};
}

void GlobalInspectorGUIImpl::AddField(const Field& f) {
    if (!f) throw Base::ArgumentNullException("f");
    InspectorState& s = InspectorStateOnce();
    // Listed before anything is pushed, so an exception while reading members leaves the levels as
    // they were.
    FieldList entries = f->GetAllFieldsFromType(f->value());
    s.hasLevels = true;
    s.memberValues.push_back(f);
    s.fieldList.push_back(std::move(entries));
    s.scrollList.push_back({0, 0});
    s.currentPath.push_back(f->name());
    s.currentListIndex += 1;
    s.ClearFilter();
}

// Wraps the object in a root entry, which takes `fieldType` as its type even if the object's
// run-time type is another.
void GlobalInspectorGUIImpl::AddField(const TypeInfo* fieldType, const Any& obj) {
    if (!fieldType) throw Base::ArgumentNullException("fieldType");
    AddField(std::make_shared<FieldInfoCustom>(fieldType, obj));
}

void GlobalInspectorGUIImpl::RefreshCurrentField() {
    InspectorState& s = InspectorStateOnce();
    if (s.memberValues.empty() || s.fieldList.empty()) throw Base::ArgumentOutOfRangeException("index");
    const Field& top = s.memberValues.back();
    // Lists the value the entry already holds, without reading it again from its parent. Scroll
    // position, path and filter stay, so the view keeps its place after an element was removed.
    s.fieldList.back() = top->GetAllFieldsFromType(top->value());
}

void GlobalInspectorGUIImpl::RemoveField() {
    InspectorState& s = InspectorStateOnce();
    const int i = s.currentListIndex;
    // The index must fit all four vectors before the first erase, so a refused call cannot leave
    // them with different lengths. A negative index is refused too.
    const auto fits = [i](std::size_t size) { return i >= 0 && static_cast<std::size_t>(i) < size; };
    if (!fits(s.fieldList.size()) || !fits(s.memberValues.size()) || !fits(s.scrollList.size()) ||
        !fits(s.currentPath.size()))
        throw Base::ArgumentOutOfRangeException("index");
    s.fieldList.erase(s.fieldList.begin() + i);
    s.memberValues.erase(s.memberValues.begin() + i);
    s.scrollList.erase(s.scrollList.begin() + i);
    s.currentPath.erase(s.currentPath.begin() + i);
    s.ClearFilter();
    // Removing the root takes the index from 0 to -1, and the next AddField brings it back to 0.
    s.currentListIndex -= 1;
}

// Leaves the filter, the class path and the base type alone; InspectObject sets the latter two
// itself and has the filter cleared through AddField.
void GlobalInspectorGUIImpl::ResetInspector() {
    InspectorState& s = InspectorStateOnce();
    s.hasLevels = true;
    s.currentPath.clear();
    s.scrollList.clear();
    s.memberValues.clear();
    s.fieldList.clear();
    s.currentListIndex = 0;
}

// The first line is the path, such as "Player > Children"; each entry follows in the form "count :
// System.Int32 = 3 [static]". The text is empty while there are no levels.
std::string GlobalInspectorGUIImpl::StateText() {
    const InspectorState& s = InspectorStateOnce();
    if (s.fieldList.empty()) return {};
    std::string text;
    for (std::size_t i = 0; i < s.currentPath.size(); ++i) text += (i ? " > " : "") + s.currentPath[i];
    text += "\n";
    for (const Field& f : s.fieldList.back()) {
        // The display name exists only for a navigable entry with a value; others show the value's
        // own text, or "null" when there is none.
        std::string shown = f->isNavigable() && f->value().HasValue() ? f->displayName()
                            : f->value().HasValue()                  ? f->value().ToString()
                                                                     : std::string("null");
        std::string flags;
        const auto flag = [&flags](bool set, const char* word) {
            if (set) flags += (flags.empty() ? "" : ", ") + std::string(word);
        };
        flag(f->isStatic(), "static");
        flag(f->isNavigable(), "navigable");
        flag(f->isRemovable(), "removable");
        // Only member entries carry annotations; root and element entries have no member to read
        // them from.
        if (f->member() != nullptr)
            for (const std::string& annotation : InspectorAnnotations(*f->member())) flag(true, annotation.c_str());
        text += f->name() + " : " + f->type()->ToString() + " = " + shown;
        if (!flags.empty()) text += " [" + flags + "]";
        text += "\n";
    }
    return text;
}

const std::string& GlobalInspectorGUIImpl::classPath() { return InspectorStateOnce().classPath; }
const std::string& GlobalInspectorGUIImpl::classPathFeedback() { return InspectorStateOnce().classPathFeedback; }
const TypeInfo* GlobalInspectorGUIImpl::baseClassType() { return InspectorStateOnce().baseClassType; }
int GlobalInspectorGUIImpl::currentListIndex() { return InspectorStateOnce().currentListIndex; }
bool GlobalInspectorGUIImpl::HasLevels() { return InspectorStateOnce().hasLevels; }
// Refers to the live state, like the other accessors: references to levels or iterators held
// across AddField, RemoveField or ResetInspector may no longer be valid.
const std::vector<GlobalInspectorGUIImpl::FieldList>& GlobalInspectorGUIImpl::fieldList() { return InspectorStateOnce().fieldList; }
const GlobalInspectorGUIImpl::FieldList& GlobalInspectorGUIImpl::memberValues() { return InspectorStateOnce().memberValues; }
const std::vector<Engine::Vector2>& GlobalInspectorGUIImpl::scrollList() { return InspectorStateOnce().scrollList; }
const std::vector<std::string>& GlobalInspectorGUIImpl::currentPath() { return InspectorStateOnce().currentPath; }
const std::string& GlobalInspectorGUIImpl::filterText() { return InspectorStateOnce().filterText; }
const std::string& GlobalInspectorGUIImpl::filterTextLower() { return InspectorStateOnce().filterTextLower; }
const std::array<const TypeInfo*, 6>& GlobalInspectorGUIImpl::nonNavigableTypes() { return InspectorStateOnce().nonNavigableTypes; }

}  // namespace Framework::Diagnostics
