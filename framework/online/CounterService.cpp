/*
 * Sends counter records to the backend and reads the same record type back. The public methods
 * only check their record and name the operation and path; Exchange does the rest, from refusing
 * bad records to decoding and finishing the result. They are not coroutines themselves: the check
 * runs at the call, and Exchange's routine is returned.
 */
#include "framework/online/CounterService.h"

#include <utility>

#include "core/Log.h"

namespace Framework::Online {

template <class T>
Engine::Routine CounterService::Exchange(std::string_view operation, std::string_view path, bool valid,
                                         std::optional<T> record, OperationResult<T>* result) {
    if (!valid) {
        Log::WarningCategory(logCategory, "Running {0} request with bad data", operation);
        if (result != nullptr) {
            result->Code = 400;
            result->Finish();
        }
        co_return;
    }
    OperationResult<T> own;
    if (result == nullptr) result = &own;
    // The record is dereferenced without another test, so valid must be true only when one is
    // present.
    RequestParams request = MessagePackPost(serviceName, path, *record);
    co_await RunRequest(std::move(request), result);
    // Data is set before Finish so that a callback finds it; other codes skip the decoding but
    // still finish.
    if (result->Code == 200) result->Data = DecodeResponse<T>(result->ResponseData);
    result->Finish();
}

Engine::Routine CounterService::Contribute(std::optional<Contribution> contribution,
                                           OperationResult<Contribution>* result) {
    // Worked out in its own statement, before the record is moved into the call; the leading test
    // for a value guards the reads after it.
    const bool valid = contribution && contribution->Value != 0 && !contribution->ItemId.empty() &&
                       !contribution->Category.empty();
    return Exchange("Contribute", "/contribute", valid, std::move(contribution), result);
}

Engine::Routine CounterService::SetScore(std::optional<ScoreSetRqObj> score, OperationResult<ScoreSetRqObj>* result) {
    // A Value of 0 passes here, unlike in Contribute.
    const bool valid = score && !score->ItemId.empty() && !score->Category.empty();
    return Exchange("SetScore", "/set", valid, std::move(score), result);
}

// Online:: names the record, which the method of the same name hides inside the class.
Engine::Routine CounterService::GetItem(std::optional<Online::GetItem> item, OperationResult<Online::GetItem>* result) {
    const bool valid = item && !item->ItemId.empty() && !item->Category.empty();
    return Exchange("GetItem", "/item", valid, std::move(item), result);
}

Engine::Routine CounterService::GetRange(std::optional<Online::GetRange> range,
                                         OperationResult<Online::GetRange>* result) {
    const bool valid = range && range->Count != 0 && !range->Category.empty();
    return Exchange("GetRange", "/range", valid, std::move(range), result);
}

Engine::Routine CounterService::GetScoreRange(std::optional<Online::GetScoreRange> range,
                                              OperationResult<Online::GetScoreRange>* result) {
    // Min and Max are sent unchecked; either may be none.
    const bool valid = range && !range->Category.empty();
    return Exchange("GetScoreRange", "/range/score", valid, std::move(range), result);
}

Engine::Routine CounterService::GetCount(std::optional<Online::GetCount> count,
                                         OperationResult<Online::GetCount>* result) {
    const bool valid = count && !count->Category.empty();
    return Exchange("GetCount", "/count", valid, std::move(count), result);
}

}  // namespace Framework::Online
