/*
 * Marks where phases end, closing the spans FrameMeasurerFirst opened and opening those for the
 * engine work that follows. Its end-of-frame routine closes one frame and begins the overhead of
 * the next, and a third routine separates the updates from the animation step.
 */
#include "framework/diagnostics/profiling/FrameMeasurerLast.h"

#include "platform/engine/Camera.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Waits.h"

namespace Framework::Diagnostics {

void FrameMeasurerLast::Awake() {
    if (gameObject()->GetComponent<Engine::Camera>() == nullptr) Engine::Debug::LogError(MissingCameraError, this);
    StartCoroutine(AfterStepRoutine());
    StartCoroutine(EndOfFrameRoutine());
    StartCoroutine(NestedWaitRoutine());
}

void FrameMeasurerLast::FixedUpdate() {
    if (!watches) return;
    watches->fixedUpdateWatch.End();
    watches->internalPhysicWatch.Begin();
}

void FrameMeasurerLast::LateUpdate() {
    if (!watches) return;
    watches->gameLogicWatch.End();
    // Rendering is counted from here until FrameMeasurerFirst's end-of-frame routine closes it.
    watches->sceneRenderingWatch.Begin();
    watches->lateUpdateWatch.End();
}

Engine::Routine FrameMeasurerLast::AfterStepRoutine() {
    while (enabled()) {
        co_await Engine::WaitForFixedUpdate{};
        if (!watches) continue;
        watches->waitForFixedUpdateWatch.End();
        // The outer span ends after its last sub-span, and its report is what counts one physics
        // pass.
        watches->physicsWatch.End();
    }
}

Engine::Routine FrameMeasurerLast::EndOfFrameRoutine() {
    while (enabled()) {
        co_await Engine::EndOfFrame{};
        if (!watches) continue;
        watches->endOfFrameWatch.End();  // closes the frame
        watches->overheadWatch.Begin();
    }
}

namespace {
// The co_return makes this a coroutine, although it waits for nothing.
Engine::Routine Nothing() { co_return; }
}  // namespace

Engine::Routine FrameMeasurerLast::NestedWaitRoutine() {
    // A routine that finished at once: waiting on it resumes after the next frame's
    // next-frame routines. One is started and waited on again, so a frame allocates nothing.
    const Engine::RoutineHandle finished = StartCoroutine(Nothing());
    while (enabled()) {
        co_await Engine::WaitForRoutine(finished);
        if (!watches) continue;
        // Ended by FrameMeasurerFirst's LateUpdate, so the span covers what runs between this
        // routine and the late callbacks.
        watches->internalAnimationWatch.Begin();
        watches->updateWatch.End();
    }
}

}  // namespace Framework::Diagnostics
