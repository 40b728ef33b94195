#pragma once
// One iteration of a loop's body, run at once or stepped, and what the loop does next:
//   Suspended - the body stopped at a yield return (the loop answers true / stops at once);
//   Finished  - the body ended normally or by continue (the flow is Run again): go on;
//   Break     - leave the loop (the loop sets the flow to Run);
//   Return    - leave the loop and pass Return on.

#include <memory>

#include "framework/script/runtime/ExpressionEnumerator.h"
#include "framework/script/runtime/StatementList.h"

namespace QuorScript::Internal {

enum class BodyResult { Suspended, Finished, Break, Return };

inline BodyResult AfterBody(FlowControl& flow) {
    switch (flow.type) {
        case FlowControlType::Break: return BodyResult::Break;
        case FlowControlType::Return: return BodyResult::Return;
        default: flow.type = FlowControlType::Run; return BodyResult::Finished;
    }
}

inline BodyResult RunBody(StatementList& body, FlowControl& flow) {
    body.ExecuteList(flow);
    if (flow.suspended) return BodyResult::Suspended;
    return AfterBody(flow);
}

inline BodyResult StepBody(std::unique_ptr<ExpressionEnumerator>& sub, StatementList& body, FlowControl& flow) {
    if (!sub) sub = body.GetEnumerator(flow);
    if (sub->MoveNext()) return BodyResult::Suspended;
    sub.reset();
    return AfterBody(flow);
}

// What a loop does after one iteration: go on with the next, answer that it is suspended, or
// stop (the flow Run again after a break, Return passed on).
enum class LoopStep { Next, Suspend, Stop };

inline LoopStep AfterIteration(BodyResult result, FlowControl& flow) {
    switch (result) {
        case BodyResult::Suspended: return LoopStep::Suspend;
        case BodyResult::Return: return LoopStep::Stop;
        case BodyResult::Break: flow.type = FlowControlType::Run; return LoopStep::Stop;
        case BodyResult::Finished: break;
    }
    return LoopStep::Next;
}

}  // namespace QuorScript::Internal
