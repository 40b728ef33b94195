#pragma once
// The answer of an asynchronous load (by path from Resources, or a member of an asset
// bundle). The stand-in holds everything in memory, so a request is done when it is made;
// routines wait for it all the same (`co_await WaitUntil([&] { return request->isDone(); })`).

#include "platform/engine/Handle.h"
#include "platform/engine/Object.h"

namespace Engine {

class LoadRequest {
public:
    explicit LoadRequest(const Object* asset) : _asset(asset) {}
    bool isDone() const { return true; }
    float progress() const { return 1; }
    // The loaded object, or nullptr (not found, of another kind, or destroyed since).
    Object* asset() const { return _asset.Get(); }

private:
    Handle<Object> _asset;
};

}  // namespace Engine
