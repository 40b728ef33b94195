/*
 * Turns raw or simulated touches into tracked finger records. Each UpdateTouches call rebuilds the
 * frame's touch list, adds a record for every finger id not yet known, updates the records and
 * drops the expired ones, and only then lets Pinch run on the result. The records and the touch
 * list are function-local statics, so the static accessors work without an instance, and the
 * MainTouch ones read the first record.
 */
#include "framework/ui/input/TouchHandler.h"

#include <algorithm>

#include "framework/ui/input/Pinch.h"

namespace Framework::UI {

namespace {

std::vector<Engine::Touch>& FrameTouches() {
    static std::vector<Engine::Touch> touches;
    return touches;
}

}  // namespace

std::vector<TouchInstance>& TouchHandler::Inputs() {
    static std::vector<TouchInstance> inputs;
    return inputs;
}

const std::vector<Engine::Touch>& TouchHandler::touches() { return FrameTouches(); }

Engine::Vector2 TouchHandler::MainTouchPosition() { return Inputs().empty() ? Engine::Vector2{} : Inputs()[0].position; }
Engine::Vector2 TouchHandler::MainTouchDelta() { return Inputs().empty() ? Engine::Vector2{} : Inputs()[0].delta; }
Engine::Vector2 TouchHandler::MainTouchScreenDelta() {
    return Inputs().empty() ? Engine::Vector2{} : Inputs()[0].screenDelta;
}
Actions TouchHandler::MainTouchAction() { return Inputs().empty() ? Actions::NONE : Inputs()[0].action; }
Engine::TouchPhase TouchHandler::MainTouchPhase() {
    return Inputs().empty() ? Engine::TouchPhase::Ended : Inputs()[0].phase;
}
int TouchHandler::MainTouchTapCount() { return Inputs().empty() ? 0 : Inputs()[0].tapCount; }
Directions TouchHandler::MainTouchSwipeDirection() {
    return Inputs().empty() ? Directions::NONE : Inputs()[0].swipeDirection;
}
Engine::RaycastHit TouchHandler::MainTouchRaycastHit() {
    return Inputs().empty() ? Engine::RaycastHit{} : Inputs()[0].raycastHit;
}
bool TouchHandler::CheckMainTouchRayHit3D(int mask) { return !Inputs().empty() && Inputs()[0].CheckRayHit(mask); }

void TouchHandler::Awake() {
    Inputs().clear();
    FrameTouches().clear();
}

void TouchHandler::OnDestroy() {
    Inputs().clear();
    FrameTouches().clear();
}

void TouchHandler::AssignTouches() {
    std::vector<Engine::Touch>& list = FrameTouches();
    list.clear();
    if (!isEditorOrWebGL) {
        const std::vector<Engine::Touch>& engine = Engine::Input::touches();
        list.insert(list.end(), engine.begin(), engine.end());
        return;
    }
    using Engine::Input;
    using Engine::KeyCode;
    // The second finger follows Left Control: Begin on press, Update while held, End on release.
    // Holding Left Shift as well falls through to the empty touch, whose finger id -1 keeps it out
    // of the list below.
    if (Input::GetKeyDown(KeyCode::LeftControl))
        simulatePinch = simulatePinchTc.Begin(1);
    else if (Input::GetKey(KeyCode::LeftControl) && !Input::GetKey(KeyCode::LeftShift))
        simulatePinch = simulatePinchTc.Update(true);
    else if (Input::GetKeyUp(KeyCode::LeftControl))
        simulatePinch = simulatePinchTc.End();
    else
        simulatePinch = TouchCreator::CreateEmpty();

    if (Input::GetMouseButtonDown(0) || Input::GetMouseButton(0)) {
        fakeTouch = Input::GetMouseButtonDown(0) ? fakeTouchTc.Begin(0) : fakeTouchTc.Update(false);
        list.push_back(fakeTouch);
        if (simulatePinch.fingerId == 1) list.push_back(simulatePinch);
    } else if (Input::GetMouseButtonUp(0)) {
        list.push_back(fakeTouchTc.End());
        if (simulatePinch.fingerId == 1) {
            // Both fingers lift in the same frame even if Left Control is still held, so the copy
            // is marked Ended whatever phase the pinch touch is in.
            Engine::Touch ended = simulatePinch;
            ended.phase = Engine::TouchPhase::Ended;
            list.push_back(ended);
        }
    }
}

void TouchHandler::UpdateTouches() {
    AssignTouches();
    std::vector<TouchInstance>& inputs = Inputs();
    for (const Engine::Touch& t : FrameTouches()) {
        // A finger that presses again while its old record lingers is found here, so its tap
        // counts carry on.
        const bool known =
            std::any_of(inputs.begin(), inputs.end(), [&](const TouchInstance& r) { return r.fingerId == t.fingerId; });
        if (known) continue;
        // Inserting at the sorted place keeps the lowest id first, which the MainTouch accessors
        // rely on: with ids 0 and 2 present, id 1 goes between them.
        const auto at = std::upper_bound(inputs.begin(), inputs.end(), t.fingerId,
                                         [](int id, const TouchInstance& r) { return id < r.fingerId; });
        inputs.insert(at, TouchInstance(t));
    }
    // Walks backwards because erasing shifts the later records down; a forward walk would skip the
    // one after each erased record.
    for (std::size_t i = inputs.size(); i-- > 0;)
        if (!inputs[i].Update(*this, FrameTouches())) inputs.erase(inputs.begin() + static_cast<std::ptrdiff_t>(i));
    Pinch::Update();
}

}  // namespace Framework::UI
