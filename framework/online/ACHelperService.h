#pragma once
// The backend's gift check (service "gifter"): a POST of "/check" without a body, carrying
// the player's login like every backend request, answered by the MessagePack envelope around
// a list of texts.
//
//   OperationResult<std::vector<std::string>> result([](auto& r) { if (r.Successful()) ... });
//   checker->GetList(&result);  // the request goes out in the next frame
//
// The check waits one frame before it sends. On 200 the list becomes the result's data (none,
// logged, when it does not decode); then the result finishes with the answer's code.

#include <string>
#include <string_view>
#include <vector>

#include "framework/data/KeyedRecordFormatter.h"
#include "framework/online/OperationResult.h"
#include "framework/online/PlayerRegistryObject.h"
#include "framework/online/ServiceComponent.h"
#include "platform/engine/Routine.h"

namespace Framework::Online {

class ACHelperService : public ServiceComponent<ACHelperService> {
public:
    static constexpr std::string_view ServiceName = "gifter";

    // A record that carries the answer's list type; never sent or read.
    struct DummyForMsgPack {
        std::vector<std::string> Dummy1;

        static auto MessagePackKeys() { return MessagePackObject(Key("dummy", &DummyForMsgPack::Dummy1)); }
    };
    // The same for the player registry's list of hits.
    struct DummyOForMsgPack {
        std::vector<PlayerRegistryObject> Dummy1;

        static auto MessagePackKeys() { return MessagePackObject(Key("dummy", &DummyOForMsgPack::Dummy1)); }
    };

    // Starts IGetList on this service and returns at once.
    void GetList(OperationResult<std::vector<std::string>>* res);
    // The check routine. nullptr: a result of its own, without retries; a given result must
    // outlive the routine and its retry policy applies.
    Engine::Routine IGetList(OperationResult<std::vector<std::string>>* result);
};

}  // namespace Framework::Online
