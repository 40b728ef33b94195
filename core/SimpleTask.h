#pragma once
// A task that runs a callable. Made from a plain action, it finishes as soon as the action
// returns (inside Start); made from a callable that takes a completion callback, it
// finishes when the callable calls that callback, at once or later.
//
//   auto load = std::make_shared<Framework::SimpleTask>("Load", [] { LoadTables(); });
//   auto fetch = std::make_shared<Framework::SimpleTask>([](Framework::Action done) {
//       Request(..., [done] { done(); });
//   });
//
// The completion callback may outlive the task when the task is held by a shared_ptr:
// calling it then does nothing.

#include <functional>
#include <string>

#include "core/Action.h"
#include "core/BaseTask.h"

namespace Framework {

class SimpleTask : public BaseTask {
public:
    // Takes the completion callback.
    using InitializeAction = std::function<void(Action onComplete)>;

    explicit SimpleTask(InitializeAction method);
    explicit SimpleTask(Action method);
    SimpleTask(std::string name, Action method);

    // State Processing, then the callable with the completion callback.
    void Start() override;

private:
    static InitializeAction RunThenComplete(Action method);
    const InitializeAction _initializeAction;
};

}  // namespace Framework
