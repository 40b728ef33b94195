/*
 * Keeps named variables as text in one map, held in the save object's property bag under
 * "variables". The typed getters parse that text and fall back to zero or a default date, and the
 * increment methods read, add and write back through Set. Set also tells the listeners given to
 * Bind: it queues the observer script for the next frame and refreshes the UI blocks at once. Both
 * listeners are optional.
 */
#include "framework/save/VariablesContainer.h"

#include "framework/save/internal/VariableTexts.h"
#include "framework/script/host/ScriptUtils.h"
#include "framework/ui/animation/UIElementRefresher.h"
#include "platform/base/Culture.h"
#include "platform/base/Exception.h"
#include "platform/base/Parse.h"

namespace Framework::Save {

namespace {

constexpr const char* kVariables = "variables";

}  // namespace

VariablesContainer::VariablesContainer() {
    if (!HasProperty(kVariables)) Initialize();
}

void VariablesContainer::Initialize() {
    SaveObject::Initialize();
    // The base class initializes first, and a map that is in the bag by then is kept rather than
    // replaced by an empty one.
    if (!HasProperty(kVariables)) SetProperty(kVariables, std::make_shared<Variables>());
}

std::shared_ptr<VariablesContainer::Variables> VariablesContainer::variables() {
    std::shared_ptr<Variables> map = GetProperty<std::shared_ptr<Variables>>(kVariables);
    // A new map must also be put into the bag: if it were only returned, the caller's writes would
    // go to a map that the next call does not see.
    if (!map) {
        map = std::make_shared<Variables>();
        SetProperty(kVariables, map);
    }
    return map;
}

// Replaces all three bindings together. A run already queued uses the new script and object,
// because RefreshObserverImpl reads the fields when it runs.
void VariablesContainer::Bind(std::optional<std::string> script, Any observed,
                              std::shared_ptr<UI::UIElementRefresher> refresher) {
    observerScript = std::move(script);
    observedObject = std::move(observed);
    UIRefresher = std::move(refresher);
}

// Null means that the name is absent; a variable stored as empty text comes back as an empty
// string.
std::optional<std::string> VariablesContainer::Get(const std::string& name) {
    std::string value;
    if (!variables()->TryGetValue(name, value)) return std::nullopt;
    return value;
}

void VariablesContainer::Set(const std::string& name, const Any& value) {
    std::optional<std::string> text = Internal::VariableText(value);
    // Thrown before the map is touched, so a refused value changes nothing and notifies nobody.
    if (!text) throw Base::ArgumentNullException("value");
    // A present name is replaced (the map reports a replacement), a new one added.
    variables()->Set(name, std::move(*text));
    // Notification follows the write, so blocks refreshed here can already read the new value. The
    // script runs later, in the next frame.
    RefreshObserver();
    if (UIRefresher) UIRefresher->RefreshBlocks();
}

// Unlike Set, the two clearing methods do not themselves call the observer or the UI refresher.
void VariablesContainer::Clear() { variables()->Clear(); }

void VariablesContainer::ClearWithPrefix(const std::string& prefix) {
    std::shared_ptr<Variables> map = variables();
    // The names are copied first because Remove changes the map whose keys would otherwise be
    // walked. An empty prefix matches every name and so removes them all.
    std::vector<std::string> names(map->Keys().begin(), map->Keys().end());
    for (std::size_t i = names.size(); i-- > 0;) {
        if (names[i].starts_with(prefix)) map->Remove(names[i]);
    }
}

std::vector<std::string> VariablesContainer::GetVariablesNameWithPrefix(const std::string& prefix) {
    std::shared_ptr<Variables> map = variables();
    std::vector<std::string> names(map->Keys().begin(), map->Keys().end());
    std::vector<std::string> found;
    // Walking backwards returns the names in reverse key order: keys "a1", "b", "a2" with the
    // prefix "a" give "a2", "a1".
    for (std::size_t i = names.size(); i-- > 0;) {
        if (names[i].starts_with(prefix)) found.push_back(names[i]);
    }
    return found;
}

void VariablesContainer::RefreshObserver() {
    // The mark merges requests: three Set calls in one frame queue one run, which comes after all
    // three writes. Without a script or an observed object nothing is queued.
    if (_observerIsDirty || !observerScript || !observedObject.HasValue()) return;
    _observerIsDirty = true;
    // A container held by a shared pointer is not kept alive by the pending run; one owned
    // otherwise is its owner's to keep alive until then.
    QuorScript::Host::ScriptUtils::CallNextFrameFor(*this, [this] { RefreshObserverImpl(); });
}

void VariablesContainer::RefreshObserverImpl() {
    // The mark goes however the run ends: a failing observer does not block the next one.
    struct ClearMark {
        bool& mark;
        // The mark is still up while the script runs, so a Set made by the script itself does not
        // queue another run.
        ~ClearMark() { mark = false; }
    } clear{_observerIsDirty};
    // Tested again because Bind may have removed the script since the run was queued.
    if (!observerScript) return;
    const Any arguments[] = {observedObject};
    QuorScript::Host::ScriptUtils::Execute(*observerScript, arguments);
}

std::int32_t VariablesContainer::GetInt(const std::string& name) {
    const std::optional<std::string> text = Get(name);
    if (!text) return 0;
    // Parsed with the invariant culture, so the result does not depend on the player's locale.
    // Text that is not a number gives 0, the same as an absent name.
    return Base::TryParseInteger<std::int32_t>(*text, Base::Culture::Invariant()).value_or(0);
}

// An absent name counts as 0, so a first IncrementInt("wins", 2) stores and returns 2. The write
// goes through Set and therefore notifies the listeners.
std::int32_t VariablesContainer::IncrementInt(const std::string& name, std::int32_t amount) {
    const std::int32_t value = GetInt(name) + amount;
    Set(name, Any(value));
    return value;
}

float VariablesContainer::GetFloat(const std::string& name) {
    const std::optional<std::string> text = Get(name);
    if (!text) return 0;
    return Base::TryParseFloat(*text, Base::Culture::Invariant()).value_or(0.0f);
}

// Works as IncrementInt does, with the sum kept as text between calls; a negative amount
// subtracts.
float VariablesContainer::IncrementFloat(const std::string& name, float amount) {
    const float value = GetFloat(name) + amount;
    Set(name, Any(value));
    return value;
}

Base::DateTime VariablesContainer::GetDateTime(const std::string& name) {
    const std::optional<std::string> text = Get(name);
    if (!text) return Base::DateTime();
    // Absent and unreadable dates both give a default DateTime, so a caller who must tell them
    // apart has to use Get.
    return Internal::ReadDateTime(*text).value_or(Base::DateTime());
}

// Reflection offers GetCast only for the type arguments closed here, so a further type needs its
// own Closed line. The lambda builds the signature for a chosen T: it returns T and takes one
// string.
void VariablesContainer::Reflect(TypeBuilder<VariablesContainer>& t) {
    using Self = VariablesContainer;
    t.Name("Framework.Save", "VariablesContainer")
        .Base<SaveObject>()
        .Constructor<>()
        .Method("Bind", &Self::Bind, {"script", "observed", "refresher"})
        .Method("Get", &Self::Get, {"name"})
        .GenericMethod(
            "GetCast", {"T"},
            [](std::span<const TypeInfo* const> p) { return GenericSignature{p[0], {TypeOf<std::string>()}}; },
            {"name"})
        .Closed<std::int32_t>(&Self::GetCast<std::int32_t>)
        .Closed<std::int64_t>(&Self::GetCast<std::int64_t>)
        .Closed<float>(&Self::GetCast<float>)
        .Closed<double>(&Self::GetCast<double>)
        .Closed<bool>(&Self::GetCast<bool>)
        .Closed<std::string>(&Self::GetCast<std::string>)
        .Closed<Base::DateTime>(&Self::GetCast<Base::DateTime>)
        .Method("Set", &Self::Set, {"name", "value"})
        .Method("Clear", &Self::Clear)
        .Method("ClearWithPrefix", &Self::ClearWithPrefix, {"prefix"})
        .Method("GetVariablesNameWithPrefix", &Self::GetVariablesNameWithPrefix, {"prefix"})
        .Method("RefreshObserver", &Self::RefreshObserver)
        .Method("RefreshObserverImpl", &Self::RefreshObserverImpl)
        .Method("GetInt", &Self::GetInt, {"name"})
        .Method("IncrementInt", &Self::IncrementInt, {"name", "amount"})
        .Method("GetFloat", &Self::GetFloat, {"name"})
        .Method("IncrementFloat", &Self::IncrementFloat, {"name", "amount"})
        .Method("GetDateTime", &Self::GetDateTime, {"name"})
        .Field("observerScript", &Self::observerScript)
        .Field("observedObject", &Self::observedObject)
        .Field("UIRefresher", &Self::UIRefresher);
}

}  // namespace Framework::Save

CELLBLOCK_INSTANTIATE_TYPE(::Framework::Save::VariablesContainer)
