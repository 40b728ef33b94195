#pragma once
// The log lines of the named events, built in one place, and the text form of an argument.

#include <exception>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

#include "core/util/Any.h"
#include "core/util/trackedEventUtility.h"
#include "platform/base/Format.h"

namespace TrackedEvents::Internal {

// The text form of an argument; an absent one (a null pointer, an empty optional) is "".
template <class T>
std::string TextOf(const T& value) {
    if constexpr (std::is_constructible_v<Base::FormatArg, const T&>) {
        return Base::FormatArg(value).ToString();
    } else if constexpr (std::is_pointer_v<T> || Framework::Internal::IsSharedPtr<T>::value ||
                         Framework::Internal::IsOptional<T>::value) {
        return Framework::Any(value).ToString();
    } else {
        return Framework::Any::Ref(&value).ToString();
    }
}

// "." + operation + "(" + each argument + ", " + "showDebug=true) - ".
std::string CallText(std::string_view operation, std::initializer_list<std::string> arguments);

// The invocation line: prefix, source, ".", name, the call text, the count, " subscribed(",
// the class names, ")"; written as a plain message of the engine's log when `logLevel`
// lets it.
void WriteInvocationLine(std::string_view sourceName, std::string_view eventName, LogLevel logLevel,
                         std::string_view callText, std::size_t count, std::string_view classNames);
// The registration reports (errors of the engine's log, while logRegistrationErrors is on).
void ReportAlreadySubscribed(std::string_view functionName, std::string_view sourceName, std::string_view eventName);
void ReportAlreadyUnsubscribed(std::string_view functionName, std::string_view sourceName, std::string_view eventName);

// A handler's exception that the event does not let through.
void LogHandlerException(std::exception_ptr thrown);

// The list with the handler appended, unless it holds it already: then the same list, and
// the report. An absent handler changes nothing.
template <class S>
trackedHandlerList<S> Subscribed(const trackedHandlerList<S>& list, const trackedHandler<S>& handler,
                                 std::string_view sourceName, std::string_view eventName) {
    if (!handler) return list;
    if (!trackedEventUtility::IsRegisteredAsync(list, handler)) return list.Add(handler);
    ReportAlreadySubscribed(handler.functionName(), sourceName, eventName);
    return list;
}
// The list without the handler, when it holds it; otherwise the same list, and the report.
template <class S>
trackedHandlerList<S> Unsubscribed(const trackedHandlerList<S>& list, const trackedHandler<S>& handler,
                                   std::string_view sourceName, std::string_view eventName) {
    if (!handler) return list;
    if (trackedEventUtility::IsRegisteredAsync(list, handler)) return list.Remove(handler);
    ReportAlreadyUnsubscribed(handler.functionName(), sourceName, eventName);
    return list;
}

}  // namespace TrackedEvents::Internal
