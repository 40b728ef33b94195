#include "framework/online/ACHelperService.h"

#include <utility>

#include "platform/engine/Waits.h"

namespace Framework::Online {

void ACHelperService::GetList(OperationResult<std::vector<std::string>>* res) { StartCoroutine(IGetList(res)); }

Engine::Routine ACHelperService::IGetList(OperationResult<std::vector<std::string>>* result) {
    co_await Engine::NextFrame{};
    OperationResult<std::vector<std::string>> own;
    if (result == nullptr) result = &own;
    RequestParams request;
    request.Method = "POST";
    request.Url = MakeGameApiUrl(ServiceName, "/check");
    co_await RunRequest(std::move(request), result);
    if (result->Successful()) result->Data = DecodeResponse<std::vector<std::string>>(result->ResponseData);
    result->Finish();
}

}  // namespace Framework::Online
