#include "framework/online/PlayersRegistryService.h"

#include <utility>

#include "core/Log.h"
#include "platform/base/Culture.h"

namespace Framework::Online {

namespace {

struct NicknameQuery {
    std::string nickname;

    static auto MessagePackKeys() { return MessagePackObject(Key("nickname", &NicknameQuery::nickname)); }
};

}  // namespace

Engine::Routine PlayersRegistryService::FindPlayerByNickname(std::string nickname,
                                                             OperationResult<std::vector<PlayerRegistryObject>>* result) {
    if (nickname.empty()) {
        if (result != nullptr) result->Finish();
        co_return;
    }
    const NicknameQuery query{Base::Culture::Invariant().ToLower(nickname)};
    RequestParams request = MessagePackPost(ServiceName, "/find", query);
    OperationResult<std::vector<PlayerRegistryObject>> own;
    if (result == nullptr) result = &own;
    co_await RunRequest(std::move(request), result);
    if (result->Code == 200) {
        result->Data = DecodeResponse<std::vector<PlayerRegistryObject>>(result->ResponseData);
        Log::TraceCategory("FindPlayerByNickname", "Success Request");
    } else {
        Log::ErrorCategory("PlayersRegistryService", "FindPlayerByNickname failed with code : {0}", result->Code);
    }
    result->Finish();
}

}  // namespace Framework::Online
