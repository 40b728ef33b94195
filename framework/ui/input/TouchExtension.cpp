/*
 * Answers questions about an engine touch from the recogniser's record with the same finger id,
 * giving a neutral value when there is none.
 */
#include "framework/ui/input/TouchExtension.h"

#include "framework/ui/input/TouchHandler.h"

namespace Framework::UI {

const TouchInstance* TouchExtension::GetRaw(const Engine::Touch& t) {
    // The result points into the live vector, so it holds only until TouchHandler next inserts or
    // erases a record; do not store it.
    for (const TouchInstance& record : TouchHandler::Inputs())
        if (record.fingerId == t.fingerId) return &record;
    return nullptr;
}

float TouchExtension::GetPressTime(const Engine::Touch& t) {
    const TouchInstance* raw = GetRaw(t);
    return raw != nullptr ? raw->currentPressTime : 0;
}
Actions TouchExtension::GetAction(const Engine::Touch& t) {
    const TouchInstance* raw = GetRaw(t);
    return raw != nullptr ? raw->action : Actions::NONE;
}
int TouchExtension::GetTapCount(const Engine::Touch& t) {
    const TouchInstance* raw = GetRaw(t);
    return raw != nullptr ? raw->tapCount : 0;
}
Directions TouchExtension::GetSwipeDirection(const Engine::Touch& t) {
    const TouchInstance* raw = GetRaw(t);
    return raw != nullptr ? raw->swipeDirection : Directions::NONE;
}

}  // namespace Framework::UI
