#pragma once
// The script-execution services the rest of the program calls. For now: delayed and
// next-frame calls through the update loop, and getting or adding a component.
//
// The update loop must exist (SystemUpdater::Initialize): scheduling before that is refused
// with an invalid-operation error. Main thread only.

#include <cstdint>
#include <limits>
#include <utility>

#include "core/Action.h"
#include "platform/engine/GameObject.h"

namespace QuorScript {

class ScriptUtils {
public:
    // The id that means nothing was queued: the call ran at once, was refused, or found
    // nothing. Never the id of a queued call.
    static constexpr std::int64_t InvalidCall = std::numeric_limits<std::int64_t>::min();

    // Runs the action once after `delay` seconds of scaled frame time; returns the delayed
    // call's id. A delay of 0 or less runs it at once and an absent action is ignored: both
    // return InvalidCall.
    static std::int64_t CallDelayed(float delay, Framework::Action action);
    // Runs the action once in the next frame; returns the call's id (InvalidCall for an
    // absent action).
    static std::int64_t CallNextFrame(Framework::Action action);

    // The object's first component of type T, added when it has none; nullptr for nullptr.
    template <class T>
    static T* GetOrAddComponent(Engine::GameObject* gameObject) {
        if (gameObject == nullptr) return nullptr;
        if (T* present = gameObject->GetComponent<T>()) return present;
        return gameObject->AddComponent<T>();
    }
};

}  // namespace QuorScript
