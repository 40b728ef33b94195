#pragma once
// The recogniser's answers for an engine touch record, through the record of its finger.

#include "framework/ui/input/TouchInstance.h"

namespace Framework::UI {

class TouchExtension {
public:
    static bool IsDone(Engine::TouchPhase tPhase) {
        return tPhase == Engine::TouchPhase::Ended || tPhase == Engine::TouchPhase::Canceled;
    }
    // The record of t's finger; nullptr when the recogniser has none.
    static const TouchInstance* GetRaw(const Engine::Touch& t);
    // The record's values; 0 or NONE when there is no record.
    static float GetPressTime(const Engine::Touch& t);
    static Actions GetAction(const Engine::Touch& t);
    static int GetTapCount(const Engine::Touch& t);
    static Directions GetSwipeDirection(const Engine::Touch& t);
};

}  // namespace Framework::UI
