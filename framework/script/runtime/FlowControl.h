#pragma once
// How the statement that just ran ended: the record that carries break, continue and return
// up the tree to the statement that consumes them. One record per run, made with Run by
// whoever starts the run.
//
//   break     -> Break: the innermost loop leaves and resets it to Run;
//   continue  -> Continue: the innermost loop resets it and goes on (a for runs its increment);
//   return    -> Return: loops pass it on; the function call ends with it;
//   end of a statement list -> Run.
// A break or continue outside every loop ends the enclosing body like a return without value.
//
// `suspended` is set by a yield return executed at once (outside step-wise running): the
// enclosing statements stop where they are, as the step-wise run stops at that yield.

#include <cstdint>
#include <functional>

namespace QuorScript {

enum class FlowControlType : std::int32_t {
    Run = 0,
    Break = 1,
    Return = 2,
    Continue = 3,
};

struct FlowControl {
    FlowControlType type = FlowControlType::Run;
    bool suspended = false;

    // Records are equal when their types are.
    friend bool operator==(const FlowControl& a, const FlowControl& b) { return a.type == b.type; }
    std::size_t GetHashCode() const { return std::hash<std::int32_t>{}(static_cast<std::int32_t>(type)); }
};

}  // namespace QuorScript
