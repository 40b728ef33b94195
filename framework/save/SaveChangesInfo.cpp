/*
 * Reads the engine's clock while a change is being constructed, and only when a stamp is asked
 * for.
 */
#include "framework/save/SaveChangesInfo.h"

#include "platform/engine/Time.h"

namespace Framework::Save {

SaveChangesInfo::SaveChangesInfo(SaveOperationType operation, LocalStorage* storage, Any data, bool stamp)
    : _storage(storage), _data(std::move(data)), _frameTime(stamp ? Engine::Time::time() : 0.0f), _operation(operation) {}

}  // namespace Framework::Save
