/*
 * Keeps a process-wide list of keyed handlers and passes a reported exception to them in turn, or
 * to the log when there are none. Report runs over a copy of the list, so a handler removed during
 * a report is still called in that round, and one added waits for the next.
 */
#include "platform/engine/UnhandledExceptions.h"

#include <utility>
#include <vector>

#include "platform/engine/Debug.h"

namespace Engine {

namespace {

struct UnhandledExceptionHandlers {
    std::vector<std::pair<int, UnhandledExceptions::Handler>> handlers;
    int nextKey = 1;
};

UnhandledExceptionHandlers& Handlers() {
    static UnhandledExceptionHandlers state;
    return state;
}

}  // namespace

int UnhandledExceptions::Add(Handler handler) {
    UnhandledExceptionHandlers& state = Handlers();
    const int key = state.nextKey++;
    state.handlers.emplace_back(key, std::move(handler));
    return key;
}

void UnhandledExceptions::Remove(int key) {
    // Keys start at 1, so 0 or a key already removed matches nothing and the call has no effect.
    std::erase_if(Handlers().handlers, [key](const auto& entry) { return entry.first == key; });
}

int UnhandledExceptions::Count() { return static_cast<int>(Handlers().handlers.size()); }

void UnhandledExceptions::Report(const std::exception_ptr& exception, const Object* sender) {
    if (!exception) return;
    // A copy: a handler may add or remove handlers.
    const auto handlers = Handlers().handlers;
    if (handlers.empty()) {
        Debug::LogException(exception, sender);
        return;
    }
    for (const auto& [key, handler] : handlers) {
        try {
            handler(sender, exception);
        } catch (...) {
            // A failing handler must not take the others down with it.
            Debug::LogException(std::current_exception(), sender);
        }
    }
}

// nextKey is left running, so a key from before the reset cannot remove a handler added after it.
void UnhandledExceptions::Reset() { Handlers().handlers.clear(); }

}  // namespace Engine
