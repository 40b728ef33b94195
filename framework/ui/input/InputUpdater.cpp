/*
 * Runs one input frame, looking both instances up anew each time, so either may appear or vanish
 * between frames.
 */
#include "framework/ui/input/InputUpdater.h"

#include "framework/ui/input/Finger.h"
#include "framework/ui/input/TouchHandler.h"

namespace Framework::UI {

void InputUpdater::RunFrame() {
    if (TouchHandler* handler = TouchHandler::Instance()) handler->UpdateTouches();
    if (Finger* hub = Finger::Instance()) {
        hub->TouchStep();
        hub->PinchStep();
    }
}

}  // namespace Framework::UI
