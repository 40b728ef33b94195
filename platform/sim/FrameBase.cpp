/*
 * Supplies the default behaviour of a frame: guarded asset access, event delivery, and copying of
 * the base's own fields.
 */
#include "platform/sim/FrameBase.h"

#include <exception>

#include "platform/sim/Assert.h"
#include "platform/sim/EventBase.h"
#include "platform/sim/Log.h"

namespace Lockstep {

FrameBase::FrameBase(std::shared_ptr<FrameContext> context) : _context(std::move(context)) {}

const AssetDatabase& FrameBase::Assets() const {
    Assert(_context != nullptr && _context->Assets != nullptr, "frame has no asset database");
    return *_context->Assets;
}

void FrameBase::DeliverEvents(GameBase& game) {
    std::vector<EventBase*> newestFirst;
    // The list links newest to oldest, so it is gathered first and walked backwards. Each Tick is
    // set before the first subscriber runs.
    for (EventBase* event = EventsHead(); event != nullptr; event = event->Tail()) {
        event->Tick = _number;
        newestFirst.push_back(event);
    }
    for (auto it = newestFirst.rbegin(); it != newestFirst.rend(); ++it) {
        try {
            (*it)->Raise(game);
        } catch (const std::exception& error) {
            Log::Error(std::string("an event subscriber failed: ") + error.what());
        }
    }
}

// The context is not copied; this frame keeps the one it was constructed with.
void FrameBase::CopyFrom(const FrameBase& other) {
    _number = other._number;
    _isVerified = other._isVerified;
}

}  // namespace Lockstep
