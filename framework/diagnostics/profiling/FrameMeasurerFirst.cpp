/*
 * Marks where phases begin, closing the span of engine work that came before and opening the next.
 * The fixed-step and update callbacks open an outer span and its first sub-span together, and the
 * routines cover the points no callback reaches.
 */
#include "framework/diagnostics/profiling/FrameMeasurerFirst.h"

#include "platform/engine/Waits.h"

namespace Framework::Diagnostics {

void FrameMeasurerFirst::Awake() {
    StartCoroutine(EndOfFrameRoutine());
    StartCoroutine(AfterStepRoutine());
}

void FrameMeasurerFirst::FixedUpdate() {
    if (!watches) return;
    watches->overheadWatch.End();
    watches->physicsWatch.Begin();
    watches->fixedUpdateWatch.Begin();
}

void FrameMeasurerFirst::Update() {
    if (!watches) return;
    watches->gameLogicWatch.Begin();
    watches->updateWatch.Begin();
}

void FrameMeasurerFirst::LateUpdate() {
    if (!watches) return;
    watches->internalAnimationWatch.End();
    watches->lateUpdateWatch.Begin();
}

Engine::Routine FrameMeasurerFirst::EndOfFrameRoutine() {
    while (enabled()) {
        co_await Engine::EndOfFrame{};
        // Skips this round but keeps waiting, so timing starts once the watches are assigned.
        if (!watches) continue;
        watches->sceneRenderingWatch.End();
        watches->endOfFrameWatch.Begin();
    }
}

Engine::Routine FrameMeasurerFirst::AfterStepRoutine() {
    while (enabled()) {
        co_await Engine::WaitForFixedUpdate{};
        if (!watches) continue;
        // FrameMeasurerLast opens this span in its FixedUpdate, so it covers the engine's own
        // physics step.
        watches->internalPhysicWatch.End();
        watches->waitForFixedUpdateWatch.Begin();
    }
}

}  // namespace Framework::Diagnostics
