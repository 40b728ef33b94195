#pragma once
// One finger's record in the gesture recogniser: where it is and was, how fast it moves,
// how long and how often it was pressed, and the gesture it makes.

#include <vector>

#include "platform/engine/Input.h"
#include "platform/engine/Physics.h"
#include "platform/engine/Physics2D.h"
#include "platform/engine/TouchPhase.h"
#include "platform/engine/Vector2.h"

namespace Framework::UI {

class TouchHandler;

enum class Actions { NONE = 0, DOWN = 1, LONGPRESS = 2, TAP = 3, SWIPE = 4, DRAG = 5 };
enum class Directions { NONE = 0, UP = 1, DOWN = 2, LEFT = 4, RIGHT = 8 };

class TouchInstance {
public:
    // A record made from the first touch of its finger (position zero until the first update).
    explicit TouchInstance(const Engine::Touch& t);

    Engine::Touch _touch;
    int fingerId = 0;
    int tapCount = 0;
    int fastTapCount = 0;
    float startTime = 0;
    float currentPressTime = 0;
    float totalPressTime = 0;
    float distance = 0;
    float screenDistance = 0;
    float magnitude = 0;
    float speed = 0;
    float screenSpeed = 0;
    float smoothSpeed = 0;
    float prevSmoothSpeed = 0;
    Engine::Vector2 delta;
    Engine::Vector2 screenDelta;
    bool hasMoved = false;
    Engine::Vector2 startPos;
    Engine::Vector2 position;
    Engine::TouchPhase phase = Engine::TouchPhase::Began;
    Engine::RaycastHit raycastHit;
    Engine::RaycastHit2D raycastHit2D;
    Actions action = Actions::DOWN;
    Actions overrideAction = Actions::NONE;
    Directions swipeDirection = Directions::NONE;

    // One frame of tracking with the handler's settings and this frame's engine touches.
    // Whether the record still lives: false once it has lingered released past the tap
    // timeout (the handler then drops it).
    bool Update(const TouchHandler& handler, const std::vector<Engine::Touch>& frameTouches);
    void AddTap();
    void SetAction(const TouchHandler& handler);
    Directions GetSwipeDirection() const;

    static bool IsTouchValid(const std::vector<Engine::Touch>& frameTouches, int fingerId);
    Engine::Touch GetTouchById(const std::vector<Engine::Touch>& frameTouches, int fingerId) const;

    // Casts through `position` with the main camera into raycastHit; false without one.
    bool CheckRayHit(int mask);
    bool CustomCheckRayHit(int mask);
    // A point cast at `position` in the main camera's world into raycastHit2D; the layers are
    // not applied.
    bool CheckRayHit2D(const std::vector<int>& layers);

private:
    float tapTimer = 0;
};

}  // namespace Framework::UI
