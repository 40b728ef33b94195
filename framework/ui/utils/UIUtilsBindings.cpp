// Timer, download and click bindings: timer displays refreshed as their value changes,
// script calls at a timer's completion and at a texture's arrival, simulated clicks and the
// box colliders of a subtree switched on or off.

#include <cmath>
#include <tuple>
#include <utility>
#include <vector>

#include "core/util/Registration.h"
#include "framework/assets/AssetManager.h"
#include "framework/assets/download/AssetManagerExternalUrlExtension.h"
#include "framework/localization/DateFormatterHelper.h"
#include "framework/localization/LocalizationManager.h"
#include "framework/script/ScriptUtils.h"
#include "framework/script/program/QuorScriptBaseProgram.h"
#include "framework/script/runtime/FunctionDefinition.h"
#include "framework/ui/toolkit/elements/ClickDispatcher.h"
#include "framework/ui/toolkit/elements/QRWElement.h"
#include "framework/ui/utils/UIUtils.h"
#include "framework/ui/utils/internal/ExternalAddress.h"
#include "framework/util/IGameTimer.h"
#include "framework/util/Invoker.h"
#include "platform/base/Utf16.h"
#include "platform/engine/BoxCollider.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Texture2D.h"

namespace Framework::UI {

namespace {

using ElementRef = std::weak_ptr<QuorWin::QRWElement>;

// An element counts as gone once nothing holds it any more, and also while something still holds
// it but it has been destroyed. Deferred callbacks can run in either state, so they ask here
// before they lock the element again and use it.
bool Gone(const ElementRef& elt) {
    const std::shared_ptr<QuorWin::QRWElement> e = elt.lock();
    return !e || e->IsDestroyed();
}

// Null gives 0, text and value types are hashed by content, and any other object by its address.
// Two separate objects with equal content therefore get different codes, and an address code means
// nothing outside this run of the process.
std::int32_t HashCodeOf(const Any& value) {
    if (!value) return 0;
    if (const auto* text = value.TryGet<std::string>()) return Base::Utf16::StableHash(*text);
    // Hashing goes through the text form, so a value type gets the same code as a string that
    // equals its text.
    if (value.Type()->IsValueType()) return Base::Utf16::StableHash(value.ToString());
    const auto address = reinterpret_cast<std::uintptr_t>(value.Data());
    // The upper half of the address is folded into the lower so that both count:
    // 0x0000000500000003 gives 3 ^ 5 = 6.
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(address) ^ static_cast<std::uint32_t>(address >> 32));
}

// The addition is done unsigned because signed overflow is undefined. 2147483647 plus 1 wraps to
// -2147483648 instead.
std::int32_t WrappingSum(std::initializer_list<std::int32_t> parts) {
    std::uint32_t sum = 0;
    for (std::int32_t p : parts) sum += static_cast<std::uint32_t>(p);
    return static_cast<std::int32_t>(sum);
}

// Puts the binding in force under a new number; false when the key is in force already.
bool Enter(const UIUtils::BindingKey& key, std::uint64_t& number) {
    // Numbers start at 1 and go up with each new binding, so a callback can tell its own binding
    // from a later one under the same key.
    static std::uint64_t lastNumber = 0;
    // try_emplace leaves an entry that is already there as it was, and `number` is then not
    // written either.
    auto [it, added] = UIUtils::mappedInvoker().try_emplace(key);
    if (!added) return false;
    it->second.number = number = ++lastNumber;
    return true;
}

// Takes the binding out of force (and its handlers off its timer).
void Erase(UIUtils::BindingMap::iterator it) {
    // The function is moved out first because erasing destroys the entry that holds it. It runs
    // last, when the key is already free. Display bindings set no detach, hence the check.
    const std::function<void()> detach = std::move(it->second.detach);
    UIUtils::mappedInvoker().erase(it);
    if (detach) detach();
}

// Takes the binding out when it is still the one of that number.
bool Leave(const UIUtils::BindingKey& key, std::uint64_t number) {
    UIUtils::BindingMap& bindings = UIUtils::mappedInvoker();
    const auto it = bindings.find(key);
    // If binding 7 was removed and the same key was bound again as 8, a late callback of 7 finds
    // number 8 here and leaves it alone.
    if (it == bindings.end() || it->second.number != number) return false;
    Erase(it);
    return true;
}

// Puts a completion binding in force: `call` runs at the timer's next completion and the
// binding ends there; it also ends when the timer is destroyed or the binding is removed.
// Nothing when the key is in force already.
void BindCompletion(const UIUtils::BindingKey& key, Game::IGameTimer& timer, std::function<void()> call) {
    // Both handlers carry the key and the number, so whichever event comes first ends the binding
    // and the other then finds nothing to end.
    std::uint64_t number = 0;
    if (!Enter(key, number)) return;
    const Handler<> completed = [key, number, call = std::move(call)] {
        // The binding is ended before the call runs, so the called function can bind the same key
        // again. The other way round, Enter would refuse it as still in force.
        if (Leave(key, number)) call();
    };
    // A destroyed timer ends the binding without running `call`.
    const Handler<> destroyed = [key, number] { Leave(key, number); };
    timer.OnCompleted().Add(completed);
    timer.OnDestroyed().Add(destroyed);
    // The timer outlives the binding: its destruction ends the binding first.
    UIUtils::mappedInvoker().at(key).detach = [&timer, completed, destroyed] {
        timer.OnCompleted().Remove(completed);
        timer.OnDestroyed().Remove(destroyed);
    };
}

// A display binding belongs to one element and one timer. The text and the flag given to BindTimer
// are not part of the key.
UIUtils::BindingKey KeyOf(const QuorWin::QRWElement& elt, const Game::IGameTimer& timer) {
    return {elt.weak_from_this(), timer.Lifetime(), UIUtils::BindingKind::BindTimer};
}
// A completion binding belongs to the script and not to an element or a function name. Elements
// that share a script share the key, so while one completion is waiting on a timer, a second for
// the same script and timer is ignored.
UIUtils::BindingKey KeyOf(const UIUtils::ScriptProgram& script, const Game::IGameTimer& timer) {
    return {script, timer.Lifetime(), UIUtils::BindingKind::BindTimerComplete};
}

// The seconds until the value shown (the time left rounded up) changes: the time left above
// the whole second below it, or 1 on a whole second.
float NextChangeIn(double timeLeft) {
    // With 12.3 seconds left the display shows 13 and the result is about 0.3, when it becomes 12.
    // With exactly 12 left the fraction is 0, and a delay of 0 would refresh at once with nothing
    // changed, so a full second is returned.
    const double fraction = timeLeft - std::floor(timeLeft);
    return fraction == 0 ? 1.0f : static_cast<float>(fraction);
}

}  // namespace

// owner_less compares ownership and not the pointed-to address, so a key keeps its place in the
// map after its owner or timer has expired and can still be found and erased. When neither side is
// less, the next field decides.
bool UIUtils::BindingKeyLess::operator()(const BindingKey& a, const BindingKey& b) const {
    const std::owner_less<std::weak_ptr<const void>> less;
    if (less(a.owner, b.owner)) return true;
    if (less(b.owner, a.owner)) return false;
    if (less(a.timer, b.timer)) return true;
    if (less(b.timer, a.timer)) return false;
    return a.kind < b.kind;
}

Game::Invoker& UIUtils::invoker() {
    // Lives for the whole process: its pending steps must not be torn down at exit after the
    // tween timeline they sit on.
    static auto* value = new Game::Invoker();
    return *value;
}

UIUtils::BindingMap& UIUtils::mappedInvoker() {
    // Lives for the whole process, like the scheduler: a timer destroyed at exit ends its
    // bindings here.
    static auto* value = new BindingMap();
    return *value;
}

// One buffer is reused by SetHierarchyClickableStatus, which saves an allocation per call and
// empties it when done.
std::vector<Engine::BoxCollider*>& UIUtils::colliders() {
    static std::vector<Engine::BoxCollider*> value;
    return value;
}

// The result is a 32-bit hash, so different inputs can share a code. The longer forms add the
// codes up: order does not matter (3 and 5 give 8 either way), and a null argument adds 0.
std::int32_t UIUtils::GetUUID(const Any& obj1) { return HashCodeOf(obj1); }
std::int32_t UIUtils::GetUUID(const Any& obj1, const Any& obj2) {
    return WrappingSum({HashCodeOf(obj1), HashCodeOf(obj2)});
}
std::int32_t UIUtils::GetUUID(const Any& obj1, const Any& obj2, const Any& obj3) {
    return WrappingSum({HashCodeOf(obj1), HashCodeOf(obj2), HashCodeOf(obj3)});
}

// This form shows the bare duration and also displays a timer that has already finished.
void UIUtils::BindTimer(QRWElement* elt, IGameTimer* timer) { BindTimer(elt, timer, std::string(), false); }

void UIUtils::BindTimer(QRWElement* elt, IGameTimer* timer, const std::string& locaIndexedText,
                        bool skipFinishUpdate) {
    // An element not held by a shared pointer cannot be followed across frames.
    if (!elt || !timer || elt->IsDestroyed() || elt->weak_from_this().expired()) return;
    const BindingKey key = KeyOf(*elt, *timer);
    // While a binding is in force a second call changes nothing, not even the text. To show
    // another text, call RemoveTimerBinding first.
    if (mappedInvoker().contains(key)) return;
    const bool finished = timer->IsFinished();
    if (finished && skipFinishUpdate) return;
    const double timeLeft = timer->GetTimeLeft();
    DisplayTimer(elt, std::ceil(timeLeft), locaIndexedText);
    // Such a timer is displayed once and not followed. For an infinite time left, NextChangeIn
    // would compute infinity minus infinity and pass NaN as the delay.
    if (finished || !std::isfinite(timeLeft)) return;
    std::uint64_t number = 0;
    // The key was found free above, so the result is not examined. On a refusal `number` would
    // stay 0, which no binding bears, and the step below would do nothing.
    Enter(key, number);
    // Each step is scheduled for one change of the display only. It ends its own binding and calls
    // BindTimer again, which shows the new value and schedules the next step.
    invoker().Invoke(NextChangeIn(timeLeft), [key, number, element = ElementRef(elt->weak_from_this()), timer,
                                              locaIndexedText, skipFinishUpdate] {
        // The key has to be freed first, or BindTimer would return at its check for an existing
        // binding. A step whose binding was removed or replaced in the meantime stops here.
        if (!Leave(key, number)) return;
        // The timer is held as a raw pointer, so its lifetime is tested before IsFinished is
        // called on it.
        if (Gone(element) || key.timer.expired() || timer->IsFinished()) return;
        BindTimer(element.lock().get(), timer, locaIndexedText, skipFinishUpdate);
    });
}

// The formatted duration is inserted into the indexed text when there is one. Without a
// localization manager the bare duration is shown.
void UIUtils::DisplayTimer(QRWElement* elt, double timeLeft, const std::string& locaIndexedText) {
    std::string text = Localization::DateFormatterHelper::FormatDurationInSeconds(timeLeft);
    if (!locaIndexedText.empty())
        if (const auto* l10n = Localization::LocalizationManager::Instance())
            text = l10n->GetIndexed(locaIndexedText, text);
    SetText(elt, text, Args{});
}

// The scheduled step is not cancelled. It still runs, finds its number gone and does nothing.
void UIUtils::RemoveTimerBinding(QRWElement* elt, IGameTimer* timer) {
    if (!elt || !timer) return;
    const auto it = mappedInvoker().find(KeyOf(*elt, *timer));
    if (it != mappedInvoker().end()) Erase(it);
}

void UIUtils::BindTimerComplete(QRWElement* elt, IGameTimer* timer, const std::string& function) {
    if (!elt || !timer) return;
    const ScriptProgram script = elt->Script();
    QuorScript::FunctionDefinition* fn = script ? script->GetFunction(function) : nullptr;
    // A missing script or an unknown function name leaves nothing bound, and the caller is not
    // told.
    if (!fn) return;
    // The element is held weakly, so a waiting timer does not keep it alive. The script is held
    // along with `fn`, which was obtained from it.
    BindCompletion(KeyOf(script, *timer), *timer, [script, fn, element = ElementRef(elt->weak_from_this()), timer] {
        // The binding has already ended at this point, so a lost element only means that the
        // script is not called.
        if (Gone(element)) return;
        const Any arguments[] = {element.lock()->AsScriptValue(), Any(timer)};
        fn->CallFunction(arguments);
    });
}

void UIUtils::BindTimerComplete(IGameTimer* timer, const ScriptProgram& script, const std::string& function,
                                std::span<const Any> parameters) {
    QuorScript::FunctionDefinition* fn = timer && script ? script->GetFunction(function) : nullptr;
    if (!fn) return;
    // The parameters are copied into a vector because a span owns nothing and the caller's array
    // may be gone when the timer completes. The key is the same as in the element form, so the two
    // forms exclude each other for one script and timer.
    BindCompletion(KeyOf(script, *timer), *timer,
                   [script, fn, arguments = std::vector<Any>(parameters.begin(), parameters.end())] {
                       fn->CallFunction(arguments);
                   });
}

// This removes the completion binding of the element's script on that timer, whichever form or
// element made it.
void UIUtils::RemoveTimerCompleteBinding(QRWElement* elt, IGameTimer* timer) {
    if (!elt || !timer || !elt->Script()) return;
    const auto it = mappedInvoker().find(KeyOf(elt->Script(), *timer));
    if (it != mappedInvoker().end()) Erase(it);
}

bool UIUtils::BindTextureDownload(QRWElement* elt, const std::string& texturePath, const std::string& onImageDownloadedFn) {
    if (!elt) return false;
    auto* assets = AssetManagement::AssetManager::Instance();
    auto call = [element = ElementRef(elt->weak_from_this()), onImageDownloadedFn](Engine::Texture2D* texture,
                                                                                   const std::string& path) {
        // The script call is handed to the main thread. The texture travels as a handle and the
        // element as a weak reference, and the element is checked again when the call runs.
        QuorScript::ScriptUtils::CallMainThread([element, onImageDownloadedFn, texture = Engine::MakeHandle(texture), path] {
            if (Gone(element)) return;
            const Any arguments[] = {Any(texture.Get()), Any(path)};
            element.lock()->CallFunction(onImageDownloadedFn, arguments);
        });
    };
    // For an external address the result is that of DownloadExternalUrl, or false without an asset
    // manager, in which case the script function is not called.
    if (Internal::IsExternalAddress(texturePath))
        return assets && AssetManagement::AssetManagerExternalUrlExtension::DownloadExternalUrl(*assets, texturePath, call);
    // A local path reports through the same callback. The result is true even if no asset was
    // found, and the script then receives a null texture, so it has to check for that.
    call(assets ? assets->TryGetAsset<Engine::Texture2D>(texturePath) : nullptr, texturePath);
    return true;
}

void UIUtils::SimulateClick(QRWElement* element) {
    if (!element || !element->SceneObject()) return;
    if (QuorWin::Events::ClickDispatcher* dispatcher = element->GetClickDispatcher()) dispatcher->TriggerClick();
}

void UIUtils::SetHierarchyClickableStatus(QRWElement* target, bool enabled) {
    Engine::GameObject* root = target ? target->SceneObject() : nullptr;
    if (!root) return;
    std::vector<Engine::BoxCollider*>& found = colliders();
    root->GetComponentsInChildren<Engine::BoxCollider>(false, found);
    for (Engine::BoxCollider* collider : found) collider->SetEnabled(enabled);
    // The buffer outlives the call, so it is emptied to avoid keeping pointers to colliders that
    // may be destroyed later.
    found.clear();
}

void UIUtils::ReflectBindings(TypeBuilder<UIUtils>& t) {
    using U = UIUtils;
    using E = QRWElement*;
    using Ti = IGameTimer*;
    using S = const std::string&;
    using A = const Any&;
    // Overloaded methods need their signature spelled out, since the name alone does not say which
    // function is meant. A new overload needs its own entry.
    t.StaticMethod("GetUUID", Overload<std::int32_t(A)>(&U::GetUUID), {"obj1"})
        .StaticMethod("GetUUID", Overload<std::int32_t(A, A)>(&U::GetUUID), {"obj1", "obj2"})
        .StaticMethod("GetUUID", Overload<std::int32_t(A, A, A)>(&U::GetUUID), {"obj1", "obj2", "obj3"})
        .StaticMethod("BindTimer", Overload<void(E, Ti)>(&U::BindTimer), {"elt", "timer"})
        .StaticMethod("BindTimer", Overload<void(E, Ti, S, bool)>(&U::BindTimer),
                      {"elt", "timer", "locaIndexedText", "skipFinishUpdate"})
        .StaticMethod("DisplayTimer", &U::DisplayTimer, {"elt", "timeLeft", "locaIndexedText"})
        .StaticMethod("RemoveTimerBinding", &U::RemoveTimerBinding, {"elt", "timer"})
        .StaticMethod("BindTimerComplete", Overload<void(E, Ti, S)>(&U::BindTimerComplete), {"elt", "timer", "function"})
        .StaticMethod("BindTimerComplete",
                      [](Ti timer, const ScriptProgram& script, S function, const Array<Any>& parameters) {
                          // Scripts pass an array object, which this wrapper turns into the span
                          // the method expects. The span is only borrowed for the call, and the
                          // method makes its own copy.
                          U::BindTimerComplete(timer, script, function, {parameters.begin(), parameters.Length()});
                      },
                      {"timer", "script", "function", "parameters"})
        .ParamArray()
        .StaticMethod("RemoveTimerCompleteBinding", &U::RemoveTimerCompleteBinding, {"elt", "timer"})
        .StaticMethod("BindTextureDownload", &U::BindTextureDownload, {"elt", "texturePath", "onImageDownloadedFn"})
        .StaticMethod("SimulateClick", &U::SimulateClick, {"element"})
        .StaticMethod("SetHierarchyClickableStatus", &U::SetHierarchyClickableStatus, {"target", "enabled"});
}

}  // namespace Framework::UI
