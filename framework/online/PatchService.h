#pragma once
// Which patch belongs to a client version (service "patcher"): a POST of "/client" with the
// MessagePack map {"version": <version>}, answered by the envelope around a
// PatchServiceAnswer.
//
//   OperationResult<PatchServiceAnswer> patch([](auto& r) { if (r.Successful()) use(r.Data->Patch); });
//   patcher->GetPatch(&patch, "1.4.2");   // the request goes out one frame later
//
// On 200 the answer becomes the result's data (none, logged, when it does not decode); the
// result finishes whatever the code. The result's policy applies; it must outlive the routine.

#include <string>
#include <string_view>

#include "framework/data/KeyedRecordFormatter.h"
#include "framework/online/OperationResult.h"
#include "framework/online/TrackedService.h"
#include "platform/engine/Routine.h"

namespace Framework::Online {

struct PatchServiceAnswer {
    std::string Patch;

    static auto MessagePackKeys() { return MessagePackObject(Key("patch", &PatchServiceAnswer::Patch)); }
};

class PatchService : public TrackedService<PatchService> {
public:
    static constexpr std::string_view serviceName = "patcher";

    // Starts IGetPatch on this service and returns at once.
    void GetPatch(OperationResult<PatchServiceAnswer>* result, std::string version);
    // Waits one frame, then asks.
    Engine::Routine IGetPatch(OperationResult<PatchServiceAnswer>* result, std::string version);
};

}  // namespace Framework::Online
