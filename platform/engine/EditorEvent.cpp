#include "platform/engine/EditorEvent.h"

#include <exception>
#include <utility>

#include "platform/engine/Debug.h"

namespace Engine {

void EditorEvent::AddPersistentListener(std::function<void()> call) {
    if (call) _calls.push_back(std::move(call));
}

void EditorEvent::Invoke() const {
    // A call may change the list (a scene built again): the calls of this raise are kept.
    const std::vector<std::function<void()>> calls = _calls;
    for (const auto& call : calls) {
        try {
            call();
        } catch (...) {
            Debug::LogException(std::current_exception(), nullptr);
        }
    }
}

}  // namespace Engine
