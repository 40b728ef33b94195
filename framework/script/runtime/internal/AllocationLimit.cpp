/*
 * Refuses a requested size above the configured limit by raising a run-time error without a node.
 */
#include "framework/script/runtime/internal/AllocationLimit.h"

#include <string>

#include "framework/script/ScriptCompilerSettings.h"
#include "framework/script/runtime/RunTimeException.h"

namespace QuorScript::Internal {

void CheckAllocation(double bytes) {
    const std::int64_t limit = ScriptCompilerSettings::AllocationLimit();
    // A request exactly equal to the limit passes.
    if (bytes <= static_cast<double>(limit)) return;
    throw RunTimeException("The script allocates more than the allocation limit of " + std::to_string(limit) +
                           " bytes");
}

}  // namespace QuorScript::Internal
