#pragma once
// The script events of element types: for every element type, its events by name, and the
// same table by the element's layout record type, which the script compiler reads when a
// function of an element's script is declared with an event's name (it must then have the
// event's parameters). The tables are made once per element type at start, before any
// window is built, live for the whole run and never shrink; descriptions are shared by
// every element of a type.
//
// Every element type has "OnInit", "OnDestroy", "OnActivated", "OnDeactivated" and
// "OnClick" (sender, window) and "OnDataBind" (sender, window, data); an element whose
// record type is QRWEditTextModel also has "OnEditTextSelected", "OnEditTextUnselected" and
// "OnEditTextValidated" (sender), and one whose record type is QRWProgressBarModel
// "OnProgressChange" and "OnProgressThumbReleased" (sender, value). The sender has the
// element's type, the window the container type, data any value, value a 32-bit float.
//
// Main thread only.

#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>

#include "core/util/Any.h"
#include "core/util/TypeInfo.h"
#include "framework/ui/toolkit/elements/EventDescription.h"

namespace QuorScript {
class QuorScriptBaseProgram;
}

namespace Framework::QuorWin {

class EventMethodDispatcher {
public:
    using EventMap = std::map<std::string, std::shared_ptr<const EventDescription>, std::less<>>;
    using EventsByType = std::unordered_map<const TypeInfo*, EventMap>;

    // Makes the event table of the element type (nothing when it has one already, whatever
    // the record type) and stores a copy under the record type.
    static void RegisterEvents(const TypeInfo* elementType, const TypeInfo* elementModelType, const TypeInfo* containerType);

    // The events of exactly that element type; nullptr when it has none.
    static const EventMap* GetEventMethods(const TypeInfo* elementType);
    // One event; nullptr when the type or the name is not registered.
    static const EventDescription* GetEventMethod(const TypeInfo* elementType, std::string_view name);
    // The events of a layout record type; nullptr when it has none.
    static const EventMap* GetModelEventMethods(const TypeInfo* elementModelType);

    // The script calls of elements, each doing nothing (none, false) without a script:
    // binding the script's handlers to the element type's events (RegisterScript raises an
    // ArgumentException for a type without events), unbinding, and the calls by name.
    static void RegisterScript(const TypeInfo* elementType, QuorScript::QuorScriptBaseProgram* script);
    static void UnregisterScript(QuorScript::QuorScriptBaseProgram* script);
    static bool IsMethodDefined(std::string_view methodName, QuorScript::QuorScriptBaseProgram* script);
    static Any CallMethod(QuorScript::QuorScriptBaseProgram* script, std::string_view methodName,
                          std::span<const Any> parameters);
    static bool TryCallMethod(QuorScript::QuorScriptBaseProgram* script, Any& result, std::string_view methodName,
                              std::span<const Any> parameters);

    // The tables: by element type, and by layout record type.
    static const EventsByType& eventsMap() { return EventsMap(); }
    static const EventsByType& eventsModelMap() { return EventsModelMap(); }

private:
    static EventsByType& EventsMap();
    static EventsByType& EventsModelMap();
};

}  // namespace Framework::QuorWin
