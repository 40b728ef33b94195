#include "framework/online/PatchService.h"

#include <utility>

#include "platform/engine/Waits.h"

namespace Framework::Online {

namespace {

struct PatchQuery {
    std::string Version;

    static auto MessagePackKeys() { return MessagePackObject(Key("version", &PatchQuery::Version)); }
};

}  // namespace

void PatchService::GetPatch(OperationResult<PatchServiceAnswer>* result, std::string version) {
    StartCoroutine(IGetPatch(result, std::move(version)));
}

Engine::Routine PatchService::IGetPatch(OperationResult<PatchServiceAnswer>* result, std::string version) {
    co_await Engine::NextFrame{};
    OperationResult<PatchServiceAnswer> own;
    if (result == nullptr) result = &own;
    RequestParams request = MessagePackPost(serviceName, "/client", PatchQuery{std::move(version)});
    co_await RunRequest(std::move(request), result);
    if (result->Code == 200) result->Data = DecodeResponse<PatchServiceAnswer>(result->ResponseData);
    result->Finish();
}

}  // namespace Framework::Online
