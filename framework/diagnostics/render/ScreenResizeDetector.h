#pragma once
// Watches the screen size: at its creation it takes the current size, and in every frame in
// which the width or the height differs from the size last seen it takes the new size and
// raises the class-wide screenDidResizeDelegate (shared by all detectors). A frame without a
// change costs two comparisons. Main thread only; handlers run inside the detector's update.

#include <cstdint>

#include "core/HandlerList.h"
#include "platform/engine/Behaviour.h"

namespace Framework::Diagnostics {

class ScreenResizeDetector : public Engine::Behaviour {
public:
    static inline Framework::HandlerList<> screenDidResizeDelegate;

protected:
    void Awake() override;
    void Update() override;

private:
    std::int32_t _screenWidth = 0;
    std::int32_t _screenHeight = 0;
};

}  // namespace Framework::Diagnostics
