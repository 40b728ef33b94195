#pragma once
// The framework's configuration record, filled in by the application at start-up.

#include <string>
#include <vector>

namespace Framework {

struct SystemConfiguration {
    // The pass-phrase complements of the save-file encryption: a secret of the program. One
    // ten-letter word by default; deployments replace it while they fill their start-up
    // task queue, before the saves are initialised. Never written to a log or a report.
    std::vector<std::string> SavePassPhraseComplements = {"Turnstiles"};
};

}  // namespace Framework
