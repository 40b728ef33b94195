/*
 * Holds an event's name and parameters and derives from them a list of types and a signature text.
 */
#include "framework/ui/toolkit/elements/EventDescription.h"

namespace Framework::QuorWin {

EventDescription::EventDescription(std::string eventName, std::vector<EventMethodParameter> parameters)
    : _eventName(std::move(eventName)), _parameters(std::move(parameters)) {
    // Matches _parameters index for index and is filled only here, so ParametersType can return a
    // view without building a list.
    _paramTypes.reserve(_parameters.size());
    for (const EventMethodParameter& p : _parameters) _paramTypes.push_back(p.Type);
}

std::string EventDescription::ToString() const {
    std::string text = "void " + _eventName + "(";
    for (std::size_t i = 0; i < _parameters.size(); ++i) {
        if (i > 0) text += ", ";
        text += (_parameters[i].Type ? _parameters[i].Type->Name() : std::string("?")) + " " + _parameters[i].Name;
    }
    return text + ")";
}

}  // namespace Framework::QuorWin
