#include "framework/online/IdMapperService.h"

#include <utility>

namespace Framework::Online {

template <class Request, class Answer>
Engine::Routine IdMapperService::Exchange(std::string_view path, Request request, OperationResult<Answer>* result) {
    OperationResult<Answer> own;
    if (result == nullptr) result = &own;
    RequestParams params = MessagePackPost(serviceName, path, request);
    params.ContentType.reset();
    co_await RunRequest(params, result);
    if (result->Code == 200) result->Data = DecodeResponse<Answer>(result->ResponseData);
    result->Finish();
}

void IdMapperService::RegisterIdMapping(const std::string& socialId, const std::string& gameId,
                                        OperationResult<SetIDMappingAnswer>* result) {
    if (socialId.empty() || gameId.empty()) {
        if (result != nullptr) {
            result->Code = 200;
            result->Finish();
        }
        return;
    }
    StartCoroutine(SetIdMap({gameId, socialId}, result));
}

void IdMapperService::GetIdMapping(const std::string& socialId, OperationResult<GetIDMappingAnswer>* result) {
    GetIdMapping(std::vector<std::string>{socialId}, result);
}

void IdMapperService::GetIdMapping(std::vector<std::string> socialIds, OperationResult<GetIDMappingAnswer>* result) {
    StartCoroutine(GetIdsMapping({std::move(socialIds)}, result));
}

Engine::Routine IdMapperService::SetIdMap(SetIDMappingRequest request, OperationResult<SetIDMappingAnswer>* result) {
    return Exchange("/socialmap-set", std::move(request), result);
}

Engine::Routine IdMapperService::GetIdsMapping(GetIDMappingRequest request, OperationResult<GetIDMappingAnswer>* result) {
    return Exchange("/socialmap-get", std::move(request), result);
}

}  // namespace Framework::Online
