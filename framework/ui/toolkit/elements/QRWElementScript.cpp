// The script calls of elements (see QRWElement.h).
#include "framework/script/program/QuorScriptBaseProgram.h"
#include "framework/ui/toolkit/elements/EventMethodDispatcher.h"
#include "framework/ui/toolkit/elements/MethodParametersPool.h"
#include "framework/ui/toolkit/elements/QRWContainer.h"
#include "framework/ui/toolkit/elements/QRWElement.h"

namespace Framework::QuorWin {

namespace {

std::size_t CallLength(const std::span<const Any>* args) { return (args ? args->size() : 1) + 1; }

}  // namespace

Any QRWElement::AsScriptValue() {
    const TypeInfo* type = TypeRegistry::Instance().Find(typeid(*this));
    if (!type) return Any::Ref(this);
    return Any::FromPointer(type, weak_from_this().lock(), dynamic_cast<void*>(this));
}

void QRWElement::FillParameters(std::span<Any> parameters, const std::span<const Any>* args) {
    parameters[0] = AsScriptValue();
    if (!args) {
        parameters[1] = Any();
        return;
    }
    for (std::size_t i = 0; i < args->size(); ++i) parameters[i + 1] = (*args)[i];
}

Any QRWElement::CallFunctionWith(std::string_view functionName, const std::span<const Any>* args) {
    if (isDestroyed || !script) return Any();
    MethodParametersPool::Lease p(CallLength(args));
    FillParameters(*p, args);
    return script->CallMethod(functionName, *p);
}

bool QRWElement::TryCallFunctionWith(std::string_view functionName, const std::span<const Any>* args) {
    if (isDestroyed || !script) return false;
    MethodParametersPool::Lease p(CallLength(args));
    FillParameters(*p, args);
    Any result;
    return EventMethodDispatcher::TryCallMethod(script.get(), result, functionName, *p);
}

Any QRWElement::CallFunction(std::string_view functionName) { return CallFunctionWith(functionName, nullptr); }

Any QRWElement::CallFunction(std::string_view functionName, std::span<const Any> args) {
    return CallFunctionWith(functionName, &args);
}

bool QRWElement::TryCallFunction(std::string_view functionName) { return TryCallFunctionWith(functionName, nullptr); }

bool QRWElement::TryCallFunction(std::string_view functionName, std::span<const Any> args) {
    return TryCallFunctionWith(functionName, &args);
}

Any QRWElement::CallEvent(std::string_view eventName, std::span<const Any> args) {
    MethodParametersPool::Lease p(args.size() + 1);
    for (std::size_t i = 0; i < args.size(); ++i) (*p)[i + 1] = args[i];
    return CallEventImpl(eventName, *p);
}

Any QRWElement::CallEventImpl(std::string_view eventName, std::span<Any> parameters) {
    parameters[0] = AsScriptValue();
    return EventMethodDispatcher::CallMethod(script.get(), eventName, parameters);
}

Any QRWContainer::CallEventImpl(std::string_view eventName, std::span<Any> parameters) {
    Any result = QRWElement::CallEventImpl(eventName, parameters);
    // By index, holding each child for its call: a handler may change the list.
    for (std::size_t i = 0; i < _children.size(); ++i) {
        const std::shared_ptr<QRWElement> child = _children[i];
        if (child) child->CallEventImpl(eventName, parameters);
    }
    return result;
}

}  // namespace Framework::QuorWin
