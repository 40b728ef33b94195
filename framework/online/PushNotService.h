#pragma once
// Push notifications to another player's profile, through the cloud function "pushnot".
//
//   push->PushMessage("p2", "gift", "You got a gift");
//
// The post (PushPost.h) carries the application id of the connection settings, the tag, the
// text under the one language "en" and the profile id; it goes out as JSON ("application/
// json") with the logged-in identity's headers. The result finishes with the answer's code;
// the answer is not decoded.

#include <string>
#include <string_view>

#include "framework/data/DummyObject.h"
#include "framework/online/OperationResult.h"
#include "framework/online/PushPost.h"
#include "framework/online/ServiceComponent.h"
#include "platform/engine/Routine.h"

namespace Framework::Online {

class PushNotService : public ServiceComponent<PushNotService> {
public:
    static constexpr std::string_view functionName = "pushnot";
    static constexpr std::string_view contentLanguage = "en";

    // Starts RunPushNotification without a result on this service and returns.
    void PushMessage(std::string profileId, std::string tag, std::string message);
    // An empty profile id sends nothing and leaves the result unfinished. nullptr: a result
    // of its own, without retries. A given result must outlive the routine.
    Engine::Routine RunPushNotification(std::string profileId, std::string tag, std::string message,
                                        OperationResult<DummyObject>* result);
};

}  // namespace Framework::Online
