#pragma once
// An event bound in the editor: an ordered list of calls set when the scene is built (each
// stands for a method of an object, with its argument), raised at run time. Raising calls
// them in the order they were added; a call that throws is logged through the engine's log
// handler and the others are still made. A copy takes the calls along. Main thread only.

#include <functional>
#include <vector>

namespace Engine {

class EditorEvent {
public:
    void AddPersistentListener(std::function<void()> call);
    int persistentListenerCount() const { return static_cast<int>(_calls.size()); }
    bool empty() const { return _calls.empty(); }
    void Invoke() const;

private:
    std::vector<std::function<void()>> _calls;
};

}  // namespace Engine
