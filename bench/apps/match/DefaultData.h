#pragma once
// The default data of the source tree, loaded once for every benchmark of the program.

#include <memory>
#include <stdexcept>
#include <string>

#include "apps/match/MatchData.h"

namespace MatchApp::Bench {

inline const MatchData& DefaultData() {
    static const std::unique_ptr<MatchData> data = [] {
        std::string error;
        auto loaded = MatchData::Load(std::string(CELLBLOCK_SOURCE_DIR) + "/data", error);
        if (!loaded) throw std::runtime_error("the default data does not load: " + error);
        return loaded;
    }();
    return *data;
}

}  // namespace MatchApp::Bench
