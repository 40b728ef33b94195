/*
 * Builds and serves the event tables, and forwards script calls to a program that may be absent.
 * RegisterEvents fills the table of an element type and then copies it under the record type; the
 * lookups read one of these two maps and answer nullptr for a missing key. It has to run before
 * the lookups can find anything for that type.
 */
#include "framework/ui/toolkit/elements/EventMethodDispatcher.h"

#include <vector>

#include "core/util/Registration.h"
#include "framework/script/program/QuorScriptBaseProgram.h"
#include "framework/ui/toolkit/model/QRWEditTextModel.h"
#include "framework/ui/toolkit/model/QRWProgressBarModel.h"

namespace Framework::QuorWin {

// Made on first use, so it can be reached during static initialization whatever the order of the
// source files.
EventMethodDispatcher::EventsByType& EventMethodDispatcher::EventsMap() {
    static EventsByType map;
    return map;
}

EventMethodDispatcher::EventsByType& EventMethodDispatcher::EventsModelMap() {
    static EventsByType map;
    return map;
}

void EventMethodDispatcher::RegisterEvents(const TypeInfo* elementType, const TypeInfo* elementModelType,
                                           const TypeInfo* containerType) {
    if (EventsMap().contains(elementType)) return;
    EventMap& events = EventsMap()[elementType];
    const auto add = [&](const char* name, std::vector<EventMethodParameter> parameters) {
        events.emplace(name, std::make_shared<const EventDescription>(name, std::move(parameters)));
    };
    const EventMethodParameter sender{"sender", elementType};
    const EventMethodParameter window{"window", containerType};
    const EventMethodParameter data{"data", TypeOf<Any>()};
    for (const char* name : {"OnInit", "OnDestroy", "OnActivated", "OnDeactivated"}) add(name, {sender, window});
    add("OnDataBind", {sender, window, data});
    add("OnClick", {sender, window});
    // Compares for the exact record type, so a type derived from it gets only the common events.
    // The totals are six events for a plain element, nine for an edit text and eight for a
    // progress bar.
    if (elementModelType == TypeOf<QRWEditTextModel>()) {
        for (const char* name : {"OnEditTextSelected", "OnEditTextUnselected", "OnEditTextValidated"}) add(name, {sender});
    } else if (elementModelType == TypeOf<QRWProgressBarModel>()) {
        const EventMethodParameter value{"value", TypeOf<float>()};
        for (const char* name : {"OnProgressChange", "OnProgressThumbReleased"}) add(name, {sender, value});
    }
    // The copy shares the descriptions through their shared pointers. If two element types use the
    // same record type, the one registered last supplies this table, and with it the sender's
    // type.
    EventsModelMap()[elementModelType] = events;
}

const EventMethodDispatcher::EventMap* EventMethodDispatcher::GetEventMethods(const TypeInfo* elementType) {
    auto it = EventsMap().find(elementType);
    // The pointer stays valid while other types are registered, because an unordered_map does not
    // move its elements when it grows.
    return it == EventsMap().end() ? nullptr : &it->second;
}

const EventDescription* EventMethodDispatcher::GetEventMethod(const TypeInfo* elementType, std::string_view name) {
    const EventMap* events = GetEventMethods(elementType);
    if (!events) return nullptr;
    auto it = events->find(name);
    return it == events->end() ? nullptr : it->second.get();
}

const EventMethodDispatcher::EventMap* EventMethodDispatcher::GetModelEventMethods(const TypeInfo* elementModelType) {
    auto it = EventsModelMap().find(elementModelType);
    return it == EventsModelMap().end() ? nullptr : &it->second;
}

void EventMethodDispatcher::RegisterScript(const TypeInfo* elementType, QuorScript::QuorScriptBaseProgram* script) {
    if (script) script->RegisterScript(elementType);
}

void EventMethodDispatcher::UnregisterScript(QuorScript::QuorScriptBaseProgram* script) {
    if (script) script->UnregisterScript();
}

bool EventMethodDispatcher::IsMethodDefined(std::string_view methodName, QuorScript::QuorScriptBaseProgram* script) {
    return script && script->IsMethodDefined(methodName);
}

Any EventMethodDispatcher::CallMethod(QuorScript::QuorScriptBaseProgram* script, std::string_view methodName,
                                      std::span<const Any> parameters) {
    // Without a script the result is an empty Any, so the return value alone does not show whether
    // a call took place.
    return script ? script->CallMethod(methodName, parameters) : Any();
}

bool EventMethodDispatcher::TryCallMethod(QuorScript::QuorScriptBaseProgram* script, Any& result,
                                          std::string_view methodName, std::span<const Any> parameters) {
    // Reset first, so that the caller never reads a value left from an earlier call when there is
    // no script.
    result = Any();
    return script && script->TryCallMethod(result, methodName, parameters);
}

}  // namespace Framework::QuorWin
