#pragma once
// The backend's profanity check: the cloud function "zrt-blacklisted-words" (POST, JSON)
// tells whether a player text holds banned words or expressions.
//
//   OperationResult<ProfanityData> result([](OperationResult<ProfanityData>& r) { ... });
//   service->StartCoroutine(service->CheckForProfanity({"some text"}, &result, 5));
//
// The request goes out as the JSON text of its MessagePack form ({"text": ...}); the answer
// is read as JSON into ProfanityData. One attempt is the function call with two sends at
// most, 10 s of real time apart. After each attempt the result's Code is the attempt's code.
// An attempt answered 200 sets the data and finishes the result. A failed one waits the
// delay in game time and starts the next attempt on the service with twice the delay (so
// the waits between attempts run d, 2d, 4d, ...), and the routine ends; the caller follows
// the result, not the routine. After MaxAttempts failed attempts the result is finished
// with the last code and no data, and a warning is logged.

#include <memory>
#include <string_view>

#include "framework/online/OperationResult.h"
#include "framework/online/ProfanityData.h"
#include "framework/online/ProfanityRequest.h"
#include "framework/online/ServiceComponent.h"
#include "platform/engine/Routine.h"

namespace Framework::Online {

class ProfanityService : public ServiceComponent<ProfanityService> {
public:
    static constexpr std::string_view FunctionName = "zrt-blacklisted-words";
    // Sends of one attempt (the first and one retry), and the real-time wait between them.
    static constexpr int AttemptRetries = 2;
    static constexpr float AttemptRetryDelay = 10;
    // Attempts before the result is finished as failed.
    static inline int MaxAttempts = 5;

    // nullptr: a result of the routines' own. A given result must outlive the attempts.
    Engine::Routine CheckForProfanity(ProfanityRequest request, OperationResult<ProfanityData>* result, float retryDelay);

private:
    Engine::Routine Attempt(ProfanityRequest request, OperationResult<ProfanityData>* result,
                            std::shared_ptr<OperationResult<ProfanityData>> own, float retryDelay, int attempt);
};

}  // namespace Framework::Online
