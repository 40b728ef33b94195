#pragma once
// The backend's counters (service "counters"): per category a table of items, each with a
// 64-bit score and optional metadata, ranked by score. A client contributes to an item's
// counter, sets a score for a number of days, reads one item (with its rank when asked), a
// page of items, the items within a score range, or how many lie within one.
//
//   OperationResult<Contribution> result([](auto& r) { if (r.Successful()) use(r.Data->Total); });
//   co_await counters->Contribute(Contribution{"kills", "p1"}, &result);
//
// Every call is a MessagePack exchange (POST, the record as the body, an answer envelope
// around the same record filled in), decoded into the result on 200 and finished whatever
// the code. A record that fails its call's check (none given, an empty category or item id
// where one is needed, a zero contribution or page size) sends nothing: the warning
// "Running <call> request with bad data" under "CounterService", and a given result finishes
// with code 400. Retries follow the caller's result; a result must outlive its routine.

#include <optional>
#include <string_view>

#include "framework/online/CounterRecords.h"
#include "framework/online/OperationResult.h"
#include "framework/online/TrackedService.h"
#include "platform/engine/Routine.h"

namespace Framework::Online {

class CounterService : public TrackedService<CounterService> {
public:
    static constexpr std::string_view serviceName = "counters";
    static constexpr std::string_view logCategory = "CounterService";

    // "/contribute": Value not 0, ItemId and Category not empty.
    Engine::Routine Contribute(std::optional<Contribution> contribution, OperationResult<Contribution>* result);
    // "/set": ItemId and Category not empty.
    Engine::Routine SetScore(std::optional<ScoreSetRqObj> score, OperationResult<ScoreSetRqObj>* result);
    // "/item": ItemId and Category not empty.
    Engine::Routine GetItem(std::optional<Online::GetItem> item, OperationResult<Online::GetItem>* result);
    // "/range": Count not 0, Category not empty.
    Engine::Routine GetRange(std::optional<Online::GetRange> range, OperationResult<Online::GetRange>* result);
    // "/range/score" and "/count": Category not empty.
    Engine::Routine GetScoreRange(std::optional<Online::GetScoreRange> range,
                                  OperationResult<Online::GetScoreRange>* result);
    Engine::Routine GetCount(std::optional<Online::GetCount> count, OperationResult<Online::GetCount>* result);

private:
    template <class T>
    Engine::Routine Exchange(std::string_view operation, std::string_view path, bool valid, std::optional<T> record,
                             OperationResult<T>* result);
};

}  // namespace Framework::Online
