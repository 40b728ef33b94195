/*
 * Measures creation by subtracting the instance ids of successive probe objects.
 */
#include "apps/world/MadeObjects.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"

namespace WorldApp {

MadeObjects::MadeObjects() {
    const std::int64_t first = Probe();
    _last = Probe();
    // Two probes back to back show how many ids one probe uses: 10 then 13 gives 3.
    _probeIds = _last - first;
}

std::int64_t MadeObjects::Read() {
    const std::int64_t probe = Probe();
    // With _last 13 and _probeIds 3, a new probe id of 21 means 21 - 13 - 3 = 5 objects.
    const std::int64_t made = probe - _last - _probeIds;
    _last = probe;
    return made;
}

std::int64_t MadeObjects::Probe() {
    Engine::GameObject* probe = Engine::GameObject::Create("MadeObjectsProbe");
    const std::int64_t id = probe->GetInstanceID();
    Engine::Object::Destroy(probe);
    return id;
}

}  // namespace WorldApp
