#pragma once
// One recorded change: the storage that recorded it, the object or value concerned, the
// operation (one flag) and the scaled game time at which it was recorded (0 when unstamped).

#include <utility>

#include "core/util/Any.h"
#include "framework/save/SaveOperationType.h"

namespace Framework::Save {

class LocalStorage;

class SaveChangesInfo {
public:
    SaveChangesInfo() = default;
    SaveChangesInfo(SaveOperationType operation, LocalStorage* storage, Any data, bool stamp);
    // A change with its four parts as they are (a copy of a recorded one).
    SaveChangesInfo(LocalStorage* storage, Any data, float frameTime, SaveOperationType operation)
        : _storage(storage), _data(std::move(data)), _frameTime(frameTime), _operation(operation) {}

    LocalStorage* Storage() const { return _storage; }
    const Any& Data() const { return _data; }
    float FrameTime() const { return _frameTime; }
    SaveOperationType Operation() const { return _operation; }

private:
    LocalStorage* _storage = nullptr;
    Any _data;
    float _frameTime = 0;
    SaveOperationType _operation = SaveOperationType::None;
};

}  // namespace Framework::Save
