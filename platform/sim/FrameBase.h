#pragma once
// FrameBase: the base of the game's frame type, the whole state of one simulated tick.
//
// The base holds what the package itself needs of a frame: its number, whether it is
// verified (every player's input of the tick is confirmed) or predicted, and the shared
// context (asset database, culling settings and prediction area). The game's frame keeps
// its records in NativeBlocks and implements the operations below; the driver calls the
// hooks around each tick:
//   PreSimulatePrepare -> Update of every enabled system in list order ->
//   PostSimulateCleanup -> DeliverEvents.

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/sim/AssetDatabase.h"
#include "platform/sim/AssetRef.h"
#include "platform/sim/FrameContext.h"

namespace Lockstep {

class EventBase;
class GameBase;

class FrameBase {
public:
    // A frame made without a context only serves as a target to copy or deserialise into.
    explicit FrameBase(std::shared_ptr<FrameContext> context);
    virtual ~FrameBase() = default;
    FrameBase(const FrameBase&) = delete;
    FrameBase& operator=(const FrameBase&) = delete;

    int32_t Number() const { return _number; }
    void SetNumber(int32_t number) { _number = number; }
    bool IsVerified() const { return _isVerified; }
    void SetVerified(bool verified) { _isVerified = verified; }

    const std::shared_ptr<FrameContext>& ContextPointer() const { return _context; }
    // Null for a frame made without a context.
    FrameContext* Context() const { return _context.get(); }
    // The context's asset database; the assertion fails when there is none.
    const AssetDatabase& Assets() const;

    // The asset a reference names (null for 0); see AssetDatabase::FindById.
    template <class T>
    const T* FindAsset(AssetRefT<T> ref) const {
        return Assets().FindById<T>(ref._id);
    }

    // --- Hooks of one tick (the defaults do nothing) ---
    virtual void PreSimulatePrepare() {}
    virtual void PostSimulateCleanup() {}
    // Whether the system with this runtime index runs this tick; true unless overridden.
    virtual bool IsSystemEnabled(int32_t runtimeIndex) const {
        (void)runtimeIndex;
        return true;
    }
    // The newest event raised in this frame (each event's Tail is the next older), or null.
    virtual EventBase* EventsHead() const { return nullptr; }
    // Delivers the frame's events to the presentation, oldest first, each with Tick set to
    // this frame's number. An exception from an event's subscribers is logged and the
    // remaining events are still delivered. A frame type with its own delivery rules (for
    // predicted frames) overrides it.
    virtual void DeliverEvents(GameBase& game);

    // --- What the runner asks of a frame ---
    // Copies the other frame's state into this one; the base copies number and verified flag.
    virtual void CopyFrom(const FrameBase& other);
    // Prepares a reused frame (the game's frame releases its events here).
    virtual void Reset() {}
    // Releases the frame's blocks; the frame must not be used afterwards.
    virtual void Free() {}
    // Takes in the player records delivered with this frame.
    virtual void UpdatePlayerData() {}
    virtual uint64_t CalculateChecksum() const = 0;
    virtual std::vector<uint8_t> Serialize() const = 0;
    // False, and the frame untouched, when the bytes are not a serialised frame.
    virtual bool Deserialize(std::span<const uint8_t> bytes) = 0;
    virtual std::string DumpFrame() const = 0;

private:
    std::shared_ptr<FrameContext> _context;
    int32_t _number = 0;
    bool _isVerified = false;
};

}  // namespace Lockstep
