/*
 * Builds a new list with one test, whose single value 0 covers the random group 0 to 100, and
 * serialises that same list for the data file.
 */
#include "game/progression/ABTestRecords.h"

#include "framework/data/proto/ProtobufSerializer.h"

namespace Game {

std::shared_ptr<ABTestRecords::List> ABTestRecords::Default() {
    auto offline = std::make_shared<Framework::Data::ABTestingData>();
    offline->ID = OfflineMode;
    offline->randomGroupLayer = 0;
    auto online = std::make_shared<Framework::Data::ABTestingValue>();
    online->randomGroup.min = 0;
    online->randomGroup.max = 100;
    online->numericValue = 0;
    offline->values = std::vector<std::shared_ptr<Framework::Data::ABTestingValue>>{online};
    return std::make_shared<List>(List{offline});
}

// The serialiser's result is passed on unchanged, so check it for a value before using the bytes.
std::optional<std::vector<std::uint8_t>> ABTestRecords::DefaultFile() {
    return Framework::Data::ProtobufSerializer().Write(Framework::Any::Shared(Default()));
}

}  // namespace Game
