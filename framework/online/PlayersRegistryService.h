#pragma once
// The backend's player registry (service "playersreg"): players found by nickname.
//
//   OperationResult<std::vector<PlayerRegistryObject>> found;
//   co_await registry->FindPlayerByNickname("Rex", &found);
//
// "/find" is a MessagePack POST of {"nickname": the nickname lower-cased}, answered by the
// envelope around the list of hits; on 200 the list becomes the result's data (none, logged,
// when it does not decode). The result finishes whatever the code; a failure is logged as an
// error under "PlayersRegistryService". An empty nickname sends nothing and finishes a given
// result with its code untouched. The result's retry policy applies; a result given must
// outlive the routine, none given: one of the routine's own.

#include <string>
#include <string_view>
#include <vector>

#include "framework/online/OperationResult.h"
#include "framework/online/PlayerRegistryObject.h"
#include "framework/online/TrackedService.h"
#include "platform/engine/Routine.h"

namespace Framework::Online {

class PlayersRegistryService : public TrackedService<PlayersRegistryService> {
public:
    static constexpr std::string_view ServiceName = "playersreg";

    Engine::Routine FindPlayerByNickname(std::string nickname, OperationResult<std::vector<PlayerRegistryObject>>* result);
};

}  // namespace Framework::Online
