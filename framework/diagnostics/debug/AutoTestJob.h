#pragma once
// One scenario of an automated run: the routine that plays it, and what it found, as pairs of
// a key and a value in the job's order (an absent value is allowed). The framework defines no
// job; test code derives its own and hands them to an AutoTestManager.

#include <string>
#include <utility>
#include <vector>

#include "core/util/Any.h"
#include "platform/engine/Routine.h"

namespace Framework::Diagnostics {

class AutoTestJob {
public:
    using Result = std::pair<std::string, Any>;

    virtual ~AutoTestJob() = default;
    // The test itself, run to its end by the manager.
    virtual Engine::Routine TestLoop() = 0;
    virtual std::vector<Result> GetResults() = 0;

protected:
    AutoTestJob() = default;
};

}  // namespace Framework::Diagnostics
