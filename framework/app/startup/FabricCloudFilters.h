#pragma once
// A developer's list of filter texts, kept in the JSON file "fabric_cloud_filters.json" (an
// array of strings) in the persistent folder. Fetch reads it; Save writes the list back, and
// is refused until a fetch has succeeded. A missing file reads as an empty list; a file that
// is there but cannot be read or parsed leaves the list as it was and the fetch unsuccessful,
// so that a save cannot overwrite it. A file holding "null" gives no list. Both routines run
// to their end in the frame they start. Main thread only.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/Action.h"
#include "platform/engine/Behaviour.h"

namespace Framework {

class FabricCloudFilters : public Engine::Behaviour {
public:
    static constexpr const char* LogId = "FabricCloudFilters";
    static constexpr const char* blobId = "fabric_cloud_filters";

    static inline bool fetchSuccess = false;
    static inline std::optional<std::vector<std::string>> filters = std::vector<std::string>();

    static std::string GetLocalSavePath();

    // The routines, started on `launcher`.
    static void Fetch(Engine::Behaviour& launcher, Action onFetchEnd);
    static void Save(Engine::Behaviour& launcher, Action onSaveEnd);
};

}  // namespace Framework
