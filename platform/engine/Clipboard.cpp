/*
 * Holds one string behind a mutex for the whole process, made on first use.
 */
#include "platform/engine/Clipboard.h"

#include <mutex>

namespace Engine {

namespace {

struct ClipboardState {
    std::mutex lock;
    std::string text;
};

ClipboardState& State() {
    static ClipboardState* state = new ClipboardState();  // never released
    return *state;
}

}  // namespace

std::string Clipboard::Text() {
    std::lock_guard guard(State().lock);
    // The copy is made before the guard releases the lock.
    return State().text;
}

void Clipboard::SetText(std::string value) {
    std::lock_guard guard(State().lock);
    State().text = std::move(value);
}

}  // namespace Engine
