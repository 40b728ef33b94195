#pragma once
// The member of the named-event library that asks instead of telling: callbacks subscribe
// and Collect asks every one of them, combining their true/false answers into one: true
// when at least one answers true (Any), or when every one does (EveryOne).
//
//   trackedInputCollector canQuit("Game", "CanQuit", InputCollectorType::EveryOne);
//   canQuit += [&] { return !saving; };
//   canQuit += [&] { return !inBattle; };
//   if (canQuit.Collect()) Quit();
//
// A collector is a value: copies never share changes, and `a + f` is a new collector
// (`a += f` replaces a with it). Collect asks every callback, also after the answer can no
// longer change, reading the callback list afresh before each one, so a callback that adds
// one to the collector being collected sees it asked in the same Collect. Without callbacks
// the answer is false. An exception of a callback leaves Collect.
//
// Forms: trackedInputCollector<> and trackedInputCollector<T1>.

#include <cstdint>
#include <string>
#include <utility>

#include "core/util/internal/TrackedEventLog.h"
#include "core/util/trackedEventUtility.h"
#include "core/util/trackedHandler.h"
#include "core/util/trackedHandlerList.h"

namespace TrackedEvents {

enum class InputCollectorType : std::int32_t {
    Any = 0,       // true when at least one callback answers true
    EveryOne = 1,  // true when every callback answers true
};

template <class... T>
class trackedInputCollector {
    static_assert(sizeof...(T) <= 1, "an input collector has at most one argument");

public:
    using Callback = trackedHandler<bool(T...)>;

    // A mode other than the two folds like Any.
    trackedInputCollector(std::string _sourceName, std::string _collectorName, InputCollectorType _inputType)
        : sourceName(std::move(_sourceName)),
          collectorName(std::move(_collectorName)),
          _evalResult(_inputType == InputCollectorType::EveryOne ? &And : &Or) {}

    bool Collect(const T&... args, LogLevel logLevel = LogLevel::DEFAULT) const {
        if (_inputCallbacks.Empty()) return false;
        Internal::WriteInvocationLine(sourceName, collectorName, logLevel, ".Collect(showDebug=true) - ",
                                      _inputCallbacks.Count(), _inputCallbacks.ClassNames());
        bool answer = false;
        for (std::size_t position = 0;; ++position) {
            const trackedHandlerList<bool(T...)> list = _inputCallbacks;
            if (position >= list.Count()) break;
            const bool next = list[position](args...);
            answer = position == 0 ? next : _evalResult(answer, next);
        }
        return answer;
    }

    // A copy with the callback appended, unless it is there already (then an unchanged copy,
    // reported when asked).
    trackedInputCollector operator+(const Callback& callback) const {
        trackedInputCollector result = *this;
        result._inputCallbacks = Internal::Subscribed(_inputCallbacks, callback, sourceName, collectorName);
        return result;
    }
    // A copy without the callback, when it is there (otherwise an unchanged copy, reported
    // when asked).
    trackedInputCollector operator-(const Callback& callback) const {
        trackedInputCollector result = *this;
        result._inputCallbacks = Internal::Unsubscribed(_inputCallbacks, callback, sourceName, collectorName);
        return result;
    }
    trackedInputCollector& operator+=(const Callback& callback) { return *this = *this + callback; }
    trackedInputCollector& operator-=(const Callback& callback) { return *this = *this - callback; }

    std::string sourceName;
    std::string collectorName;

private:
    static bool And(bool current, bool next) { return current && next; }
    static bool Or(bool current, bool next) { return current || next; }

    trackedHandlerList<bool(T...)> _inputCallbacks;
    bool (*_evalResult)(bool, bool);
};

trackedInputCollector(std::string, std::string, InputCollectorType) -> trackedInputCollector<>;
trackedInputCollector(const char*, const char*, InputCollectorType) -> trackedInputCollector<>;

}  // namespace TrackedEvents
