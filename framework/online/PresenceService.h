#pragma once
// When players were last online: one MessagePack PresenceEntry per player in the short-lived
// storage, under "<name>/presence". A service on the online object, over the volatile
// storage and the server-time fetcher of the same object; results are used as
// ObjectStorage's.
//
// The service pushes the player's own presence: each time the fetcher receives the server
// time while a profile id is logged in, it starts PushPresence(profile id, that time) without
// a result. It subscribes once it finds the fetcher (when it wakes, else on a later frame)
// and stays subscribed while it exists.

#include <string>
#include <string_view>
#include <vector>

#include "core/HandlerList.h"
#include "framework/data/DummyObject.h"
#include "framework/online/BatchOperationResult.h"
#include "framework/online/OperationResult.h"
#include "framework/online/PresenceEntry.h"
#include "framework/online/ServerTimeFetcher.h"
#include "framework/online/ServiceComponent.h"
#include "framework/online/VolatileStorage.h"
#include "platform/base/DateTime.h"
#include "platform/engine/Handle.h"

namespace Framework::Online {

class PresenceService : public ServiceComponent<PresenceService> {
public:
    // "<name>/presence".
    static std::string MakePath(std::string_view name);

    // Writes the entry (name, server time) under the name's presence path. An empty name
    // ends at once, the result left unfinished. Without a result, one of the routine's own.
    Engine::Routine PushPresence(std::string name, Base::DateTime serverTime, OperationResult<DummyObject>* result);
    // The entries of the names, asked for in one batch; on success Data lists one entry per
    // blob returned, in the answer's order, each handed to ItemCallback first. No names: the
    // code becomes 400 and the result is left unfinished; so is a name given twice (logged).
    Engine::Routine GetPresence(std::vector<std::string> names, BatchOperationResult<PresenceEntry>* batchResult);

protected:
    void InitComponent(PresenceService* instance) override;
    void Update() override;
    void OnDestroy() override;

private:
    VolatileStorage* Storage();
    // Subscribes to the fetcher's time once it is there and logs the expected server time.
    void Subscribe();
    void OnTimeReceived(const Base::DateTime& time);

    Engine::Handle<ServerTimeFetcher> _timeFetcher;
    Engine::Handle<VolatileStorage> _storage;
    Handler<const Base::DateTime&> _timeHandler;
    bool _subscribed = false;
};

}  // namespace Framework::Online
