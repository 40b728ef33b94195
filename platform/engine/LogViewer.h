#pragma once
// The on-screen log viewer a player or tester opens by drawing circles on the screen. Nothing
// is drawn here: the viewer records its settings (how many circle gestures open it, whether
// errors force it open) and whether it is shown. Its companion component, the message
// receiver, sits on the same object and takes the viewer's commands from the platform.
// Windows that cover the screen find the scene's viewer and switch it off (the behaviour's
// enabled switch) while they are open, and on again when they close.

#include <memory>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Runtime.h"

namespace Engine {

class LogViewer final : public Behaviour {
public:
    // Circle gestures that open the viewer.
    int numOfCircleToShow = 1;
    // Errors and exceptions open the viewer at once.
    bool forceErrorDisplay = false;

    void Show() { _shown = true; }
    void Hide() { _shown = false; }
    bool shown() const { return _shown; }

    // The scene's viewer: the first one (in creation order) on an object active in the
    // hierarchy, switched on or off, so a window that switched it off finds it again; nullptr
    // when the scene holds none.
    static LogViewer* FindInScene() { return FindObjectOfType<LogViewer>(); }

    std::unique_ptr<Component> Clone() const override {
        auto copy = std::make_unique<LogViewer>();
        copy->numOfCircleToShow = numOfCircleToShow;
        copy->forceErrorDisplay = forceErrorDisplay;
        return copy;
    }

private:
    bool _shown = false;
};

class LogViewerMessageReceiver final : public Behaviour {
public:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<LogViewerMessageReceiver>(); }
};

}  // namespace Engine
