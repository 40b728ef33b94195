#pragma once
// An element event a script may handle: its name and its parameters in order. Its text
// form is the signature a script function handling it must have:
// "void OnDataBind(QRWContainer sender, QRWContainer window, Object data)".

#include <span>
#include <string>
#include <vector>

#include "framework/ui/toolkit/elements/EventMethodParameter.h"

namespace Framework::QuorWin {

class EventDescription {
public:
    EventDescription(std::string eventName, std::vector<EventMethodParameter> parameters);

    const std::string& EventName() const { return _eventName; }
    std::span<const EventMethodParameter> Parameters() const { return _parameters; }
    // The parameters' types, in parameter order.
    std::span<const TypeInfo* const> ParametersType() const { return _paramTypes; }

    // "void " + name + "(" + each parameter's type name, a space and its name, joined by
    // ", " + ")".
    std::string ToString() const;

private:
    std::string _eventName;
    std::vector<EventMethodParameter> _parameters;
    std::vector<const TypeInfo*> _paramTypes;
};

}  // namespace Framework::QuorWin
