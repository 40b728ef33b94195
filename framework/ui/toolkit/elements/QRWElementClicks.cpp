// Clicks of an element: becoming clickable, the click bindings, the click and its sound.

#include "core/Log.h"
#include "framework/app/SoundManager.h"
#include "framework/script/program/QuorScriptBaseProgram.h"
#include "framework/script/runtime/FunctionDefinition.h"
#include "framework/ui/toolkit/elements/EventMethodDispatcher.h"
#include "framework/ui/toolkit/elements/QRWContainer.h"
#include "framework/ui/toolkit/elements/QRWElement.h"

namespace Framework::QuorWin {

namespace {

// Makes an element clickable once it has a callback or its script defines OnClick, and carries a
// click from the dispatcher to one of those two. The bind methods store a callback and then call
// ListenEventDispatcher, which adds the collider and the dispatcher on first need. A click runs
// the bound callback in place of the script's OnClick, then plays the sound.
constexpr const char* ClickEvent = "OnClick";
constexpr int KeptClicks = 20;

}  // namespace

void QRWElement::ListenEventDispatcher() {
    if (!onClick && !EventMethodDispatcher::IsMethodDefined(ClickEvent, _script.get())) return;
    if (!Collider()) AddBoxCollider();
    // One dispatcher per element, so rebinding does not make a click arrive twice. Without a scene
    // object nothing is created, and a later call can still do it.
    if (_clickDispatcher || !SceneObject()) return;
    _clickDispatcher = std::make_unique<Events::ClickDispatcher>(SceneObject());
    // Holds a plain pointer to the element, which owns the dispatcher.
    _onDispatcherClick = [this](Events::ClickDispatcher* sender, const EventArgs& e) { OnClick(sender, e); };
    _clickDispatcher->AddClick(_onDispatcherClick);
}

void QRWElement::BindClickEvent(ClickDelegate callback) {
    onClick = std::move(callback);
    ListenEventDispatcher();
}

void QRWElement::BindClickEvent(const std::shared_ptr<QuorScript::QuorScriptBaseProgram>& script,
                                std::string_view functionName, std::vector<Any> args) {
    if (functionName.empty()) {
        // An empty name unbinds, while a name the script does not have leaves the earlier callback
        // in place.
        onClick = nullptr;
    } else if (QuorScript::FunctionDefinition* function = script ? script->GetFunction(functionName) : nullptr) {
        // The function is looked up now, not at the click. Capturing the script keeps it alive
        // alongside the raw function pointer taken from it.
        onClick = [script, function, args = std::move(args)](QRWElement*) { function->CallFunction(args); };
    }
    ListenEventDispatcher();
}

void QRWElement::BindClick(const std::shared_ptr<QRWElement>& elt, std::string_view functionName, std::vector<Any> args) {
    if (functionName.empty()) {
        onClick = nullptr;
    } else {
        // Held weakly, so the binding does not keep the target alive or form a cycle when an
        // element targets itself. The name is resolved at the click; if the target is gone, the
        // click calls nothing.
        onClick = [target = std::weak_ptr<QRWElement>(elt), name = std::string(functionName),
                   args = std::move(args)](QRWElement*) {
            if (std::shared_ptr<QRWElement> other = target.lock()) other->CallFunction(name, args);
        };
    }
    ListenEventDispatcher();
}

void QRWElement::OnClick(Events::ClickDispatcher* sender, const EventArgs& e) {
    (void)sender, (void)e;
    OnClick();
}

void QRWElement::OnClick() {
    if (!UserInteractionEnabled() || isDestroyed) return;
    std::shared_ptr<QRWElement> keep = weak_from_this().lock();  // a callback may drop the last holder
    Log::AddContextProp("lastClick", objectHierarchyPath(), KeptClicks);
    if (onClick) {
        const ClickDelegate callback = onClick;  // the callback may rebind the element
        callback(this);
    } else {
        OnClickBase();
    }
    // Runs after the callback, which may have destroyed the element; keep is what makes reading
    // the sound members here valid.
    PlaySound();
}

void QRWElement::OnClickBase() {
    const Any parameters[] = {AsScriptValue(), RootWindowValue()};
    EventMethodDispatcher::CallMethod(_script.get(), ClickEvent, parameters);
}

void QRWElement::PlaySound() {
    // The element's own sound wins over the default; with both empty the click is silent.
    const std::string& id = ClickSound.empty() ? DefaultSound : ClickSound;
    if (!id.empty()) SoundManager::Instance()->Play(id, 0.0f);
}

}  // namespace Framework::QuorWin
