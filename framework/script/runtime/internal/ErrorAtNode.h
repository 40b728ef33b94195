#pragma once
// Gives a run-time error the line of the statement it was raised in. The operators and
// conversions raise their plain errors without a node (their checks stay small); the statement
// that runs them catches such an error and raises it again at its own node, so that the
// message names the statement and its line. Every other error (one that has a node already, or
// of another kind) passes unchanged.

namespace QuorScript {
class Expression;
}

namespace QuorScript::Internal {

// Only inside a catch block: raises the error being handled again, at `node` when it is a plain
// run-time error without a node.
[[noreturn]] void RethrowAtNode(const Expression* node);

}  // namespace QuorScript::Internal
