#pragma once
// The A/B test records the game ships, in the game-data file "Data/ABTestingData.protoqrd"
// of the data folder (written by write-ab-tests from these records; a test checks the file).
// The game itself reads one test, "offlineMode": its single value 0 makes every match
// online. Without the record the test would read 1.0 and make every match offline.

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "framework/data/ABTestingData.h"

namespace Game {

struct ABTestRecords {
    static constexpr const char* File = "Data/ABTestingData.protoqrd";
    static constexpr const char* OfflineMode = "offlineMode";

    using List = std::vector<std::shared_ptr<Framework::Data::ABTestingData>>;

    static std::shared_ptr<List> Default();
    // The records as the data file's bytes; none when the type model cannot write them.
    static std::optional<std::vector<std::uint8_t>> DefaultFile();
};

}  // namespace Game
