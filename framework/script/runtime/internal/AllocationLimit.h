#pragma once
// The check of ScriptCompilerSettings::AllocationLimit before a script makes an array or joins
// a text: more than the limit is the run-time error naming it, raised before anything is
// allocated.

namespace QuorScript::Internal {

// The bytes an array of `length` elements is counted for.
inline constexpr double kArrayElementBytes = 8;

void CheckAllocation(double bytes);

}  // namespace QuorScript::Internal
