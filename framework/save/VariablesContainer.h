#pragma once
// A save object holding named text variables for scripts (counters, flags, timestamps, small
// values) that outlive a run of the game without a record class of their own. The only
// persisted state is the bag's "variables" map (name -> text), an ObservableDictionary the
// bag watches, so every addition, replacement, removal and clearing reaches the save system.
// Names and prefixes are the scripts' own.
//
// Values are stored as text (internal/VariableTexts.h): Set takes any value but none (an
// ArgumentNullException before anything is stored), a float is stored as the shortest text
// that reads back to the same float; the typed getters read the text back and answer 0, the
// zero date or T{} when it is missing or does not read.
//
// Observer: Bind(script, observed, refresher) keeps a script text, the value it receives and a
// UI refresher; none of it is saved. After a Set, when a script and an observed value are
// bound and no run is pending, one run of the script is scheduled for the next frame
// (Host::ScriptUtils::Execute(script, [observed])), so any number of changes in one frame run
// it once; the pending mark is cleared however that run ends (a failing script is logged by
// the update loop's guard and does not block the next run). A bound refresher is asked to
// refresh its blocks after every Set (it coalesces by itself). Clear and ClearWithPrefix run
// no observer and refresh nothing.
//
// Prefix operations walk a copy of the names from the last to the first: the names found come
// in the reverse of the map's order, and removals reach the map's observers one by one. An
// empty prefix matches every name.
//
// Main thread only.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/util/Any.h"
#include "core/util/ObservableDictionary.h"
#include "core/util/TypeHelper.h"
#include "framework/save/SaveObject.h"
#include "platform/base/DateTime.h"

namespace Framework::UI {
class UIElementRefresher;
}

namespace Framework::Save {

class VariablesContainer : public SaveObject {
public:
    using Variables = Collections::ObservableDictionary<std::string, std::string>;

    VariablesContainer();

    // The save object's own initialisation, then an empty map when the bag has none.
    void Initialize() override;

    void Bind(std::optional<std::string> script, Any observed, std::shared_ptr<UI::UIElementRefresher> refresher);

    std::optional<std::string> Get(const std::string& name);
    template <class T>
    T GetCast(const std::string& name) {
        const std::optional<std::string> text = Get(name);
        if (!text) return T{};
        if constexpr (std::is_same_v<T, Base::DateTime>) {
            return GetDateTime(name);
        } else {
            try {
                return TypeHelper::ChangeType(Any(*text), TypeOf<T>()).template As<T>();
            } catch (const std::exception&) {
                return T{};
            }
        }
    }
    void Set(const std::string& name, const Any& value);
    void Clear();
    void ClearWithPrefix(const std::string& prefix);
    std::vector<std::string> GetVariablesNameWithPrefix(const std::string& prefix);

    // One observer run in the next frame, unless one is pending or nothing is bound.
    void RefreshObserver();
    // Runs the observer now and clears the pending mark.
    void RefreshObserverImpl();

    std::int32_t GetInt(const std::string& name);
    std::int32_t IncrementInt(const std::string& name, std::int32_t amount);
    float GetFloat(const std::string& name);
    float IncrementFloat(const std::string& name, float amount);
    Base::DateTime GetDateTime(const std::string& name);

    // The map under "variables" (created when missing).
    std::shared_ptr<Variables> variables();

    // Not saved.
    std::optional<std::string> observerScript;
    Any observedObject;
    std::shared_ptr<UI::UIElementRefresher> UIRefresher;
    bool observerIsDirty() const { return _observerIsDirty; }

    static void Reflect(TypeBuilder<VariablesContainer>& t);

private:
    bool _observerIsDirty = false;
};

}  // namespace Framework::Save

CELLBLOCK_EXTERN_TYPE(::Framework::Save::VariablesContainer)
