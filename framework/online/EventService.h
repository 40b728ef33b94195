#pragma once
// The live events active now (service "events"), and a self-test that fetches them once and
// logs them.
//
//   OperationResult<LiveEvents::EventsPack> result;
//   co_await events->GetEvents(result);
//
// GetEvents is a bodiless GET of "/active", answered by the MessagePack envelope around an
// EventsPack; on 200 the pack becomes the result's data (none, logged, when it does not
// decode), then the result finishes with the answer's code. Retries follow the caller's
// result, which must outlive the routine.

#include <string_view>

#include "framework/online/EventsPack.h"
#include "framework/online/OperationResult.h"
#include "framework/online/ServiceComponent.h"
#include "platform/engine/Routine.h"

namespace Framework::Online {

class EventService : public ServiceComponent<EventService> {
public:
    static constexpr std::string_view serviceName = "events";
    // Game seconds the self-test waits before it asks.
    static constexpr float TestDelaySeconds = 5;

    Engine::Routine GetEvents(OperationResult<LiveEvents::EventsPack>& result);
    // After TestDelaySeconds of game time, GetEvents once without retries; when it succeeds,
    // "Got <n> events", then "Event received: <category> <name> from <start> to <end>" for
    // each event in order (an absent time empty). A failure logs nothing.
    Engine::Routine Test();
};

}  // namespace Framework::Online
