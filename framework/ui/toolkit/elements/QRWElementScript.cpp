// The script calls and the lifecycle script events of elements (see QRWElement.h).
#include "framework/script/program/QuorScriptBaseProgram.h"
#include "framework/ui/toolkit/elements/EventMethodDispatcher.h"
#include "framework/ui/toolkit/elements/MethodParametersPool.h"
#include "framework/ui/toolkit/elements/QRWContainer.h"
#include "framework/ui/toolkit/elements/QRWElement.h"

namespace Framework::QuorWin {

namespace {

// Slot 0 belongs to the element itself, and a null `args` still takes one slot for an empty value.
// So null gives 2, an empty span gives 1, and three arguments give 4. FillParameters relies on
// exactly this size.
std::size_t CallLength(const std::span<const Any>* args) { return (args ? args->size() : 1) + 1; }

}  // namespace

// The registry is asked for the run-time class, so the pointer stored with that type must be the
// address of the most derived object, which is what the cast to void* yields; `this` can differ
// from it under multiple inheritance. An unregistered class falls back to a plain reference with
// no shared owner.
Any QRWElement::AsScriptValue() {
    const TypeInfo* type = TypeRegistry::Instance().Find(typeid(*this));
    if (!type) return Any::Ref(this);
    return Any::FromPointer(type, weak_from_this().lock(), dynamic_cast<void*>(this));
}

// `parameters` must hold CallLength(args) slots. A null `args` and an empty span are different
// calls: the first passes the element and one empty value, the second passes the element alone.
void QRWElement::FillParameters(std::span<Any> parameters, const std::span<const Any>* args) {
    parameters[0] = AsScriptValue();
    if (!args) {
        parameters[1] = Any();
        return;
    }
    for (std::size_t i = 0; i < args->size(); ++i) parameters[i + 1] = (*args)[i];
}

// The program is registered under the element's run-time class, not QRWElement. An element without
// a scene object only stores and registers its script here, and does not start listening.
void QRWElement::SetScript(std::shared_ptr<QuorScript::QuorScriptBaseProgram> program) {
    _script = std::move(program);
    EventMethodDispatcher::RegisterScript(TypeRegistry::Instance().Find(typeid(*this)), _script.get());
    if (SceneObject()) ListenEventDispatcher();
}

// A destroyed or scriptless element yields an empty Any, which the caller cannot tell from a
// function that returned nothing; TryCallFunctionWith reports that case as false.
Any QRWElement::CallFunctionWith(std::string_view functionName, const std::span<const Any>* args) {
    if (isDestroyed || !_script) return Any();
    MethodParametersPool::Lease p(CallLength(args));
    FillParameters(*p, args);
    return _script->CallMethod(functionName, *p);
}

bool QRWElement::TryCallFunctionWith(std::string_view functionName, const std::span<const Any>* args, Any& result) {
    // Cleared before the early return, so a caller never reads a stale value after false.
    result = Any();
    if (isDestroyed || !_script) return false;
    MethodParametersPool::Lease p(CallLength(args));
    FillParameters(*p, args);
    return EventMethodDispatcher::TryCallMethod(_script.get(), result, functionName, *p);
}

Any QRWElement::CallFunction(std::string_view functionName) { return CallFunctionWith(functionName, nullptr); }

Any QRWElement::CallFunction(std::string_view functionName, std::span<const Any> args) {
    return CallFunctionWith(functionName, &args);
}

bool QRWElement::TryCallFunction(std::string_view functionName) {
    Any result;
    return TryCallFunctionWith(functionName, nullptr, result);
}

bool QRWElement::TryCallFunction(std::string_view functionName, std::span<const Any> args) {
    Any result;
    return TryCallFunctionWith(functionName, &args, result);
}

// Slot 0 is left for CallEventImpl to fill, so two arguments take three slots and sit at 1 and 2.
// There is no null form here: without arguments the handler gets the element alone.
Any QRWElement::CallEvent(std::string_view eventName, std::span<const Any> args) {
    MethodParametersPool::Lease p(args.size() + 1);
    for (std::size_t i = 0; i < args.size(); ++i) (*p)[i + 1] = args[i];
    return CallEventImpl(eventName, *p);
}

Any QRWElement::CallEventImpl(std::string_view eventName, std::span<Any> parameters) {
    if (isDestroyed) return Any();
    parameters[0] = AsScriptValue();
    return EventMethodDispatcher::CallMethod(_script.get(), eventName, parameters);
}

// The container's own handler runs first, then each child's, depth first through nested
// containers. All share one parameter buffer, and every element that is not destroyed writes
// itself into slot 0 before its call. Only the container's own result is returned; the children's
// are dropped.
Any QRWContainer::CallEventImpl(std::string_view eventName, std::span<Any> parameters) {
    Any result = QRWElement::CallEventImpl(eventName, parameters);
    // By index, holding each child for its call: a handler may change the list.
    for (std::size_t i = 0; i < _children.size(); ++i) {
        const std::shared_ptr<QRWElement> child = _children[i];
        if (child) child->CallEventImpl(eventName, parameters);
    }
    return result;
}

// ---- Lifecycle events -------------------------------------------------------------------------

Any QRWElement::RootWindowValue() const { return Any::Shared(_rootWindow.lock()); }

// Without `force` this runs once, and not before the parent's own OnInit, so scripts initialise
// from the top down. `force` skips both conditions and can run it again.
void QRWElement::OnInit(bool force) {
    if (isDestroyed) return;
    if (!force && (hasCalledOnInit || (_parent && !_parent->HasCalledOnInit()))) return;
    OnInitBehaviours();
    // Set after the behaviours but before the script call, so a script whose OnInit leads back
    // here without `force` does not start it a second time.
    hasCalledOnInit = true;
    const Any root = RootWindowValue();
    CallFunction("OnInit", std::span<const Any>(&root, 1));
}

// The script hears of it first, then the repeating handlers, then the one-time ones. CallFunction
// does nothing once isDestroyed is set, so this has to run before that flag for the script to be
// told.
void QRWElement::OnDestroy() {
    const Any root = RootWindowValue();
    CallFunction("OnDestroy", std::span<const Any>(&root, 1));
    _onDestroy.Raise();
    _onDestroyOnce.TriggerEvent();
}

void QRWElement::OnDataBind() {
    const Any args[] = {RootWindowValue(), DataContext};
    CallFunction("OnDataBind", args);
}

// A one-time action yields an empty Handler, so the caller has nothing to unbind it with; the
// repeating form returns the handler from the list.
Handler<> QRWElement::BindDestroyEvent(Action action, bool onlyOnce) {
    if (onlyOnce) {
        _onDestroyOnce.WhenReady(std::move(action));
        return {};
    }
    return _onDestroy.Add(std::move(action));
}

}  // namespace Framework::QuorWin
