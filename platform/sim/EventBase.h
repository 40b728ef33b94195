#pragma once
// EventBase: the base of the simulation's events, the one-way messages from a simulated
// frame to the presentation. A frame keeps its raised events in a singly linked list,
// newest first (each event's Tail is the next older one); after the tick the driver
// delivers them oldest first. Event objects are recycled through one pool per event class
// (PooledEvent below), so a warm simulation allocates no events.

#include <algorithm>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <typeinfo>
#include <vector>

#include "platform/sim/GameBase.h"
#include "platform/sim/Log.h"

namespace Lockstep {

class EventBase {
public:
    virtual ~EventBase() = default;

    // Whether the event waits for a verified frame before it is delivered; false here.
    virtual bool Synced() const { return false; }
    // The event type's number; 0 here.
    virtual int32_t Id() const { return 0; }
    // The hash by which a delivery recognises an event raised again by a re-simulation.
    virtual int32_t GetHashCode() const { return 0; }
    // Delivers the event: the base tells the game; event classes call it first, then their
    // subscribers.
    virtual void Raise(GameBase& game) { game.OnEventRaised(*this); }
    // Gives the object back to its class's pool.
    virtual void Release() = 0;

    bool Pooled() const { return _pooled; }
    EventBase* Tail() const { return _tail; }
    void SetTail(EventBase* tail) { _tail = tail; }

    // The number of the frame that raised the event, set by the delivery.
    int32_t Tick = 0;

private:
    template <class T>
    friend class EventPool;

    bool _pooled = false;
    EventBase* _tail = nullptr;
};

// The pool of one event class: a stack of free objects under a lock, shared by every
// frame of the program. The pool owns every object it ever made (they are freed with the
// program), so an event never leaks, whichever frame holds it.
template <class T>
class EventPool {
public:
    // A free object with its pooled flag cleared, or a new one (all fields zero) when the
    // pool is empty.
    static T* Take() {
        EventPool& pool = Instance();
        std::lock_guard<std::mutex> guard(pool._lock);
        while (!pool._free.empty()) {
            T* event = pool._free.back();
            pool._free.pop_back();
            if (event->_pooled) {
                event->_pooled = false;
                event->_tail = nullptr;
                return event;
            }
            Log::Error(std::string("EventPool: dropped an object that was not marked pooled (") + typeid(T).name() + ")");
        }
        pool._all.push_back(std::make_unique<T>());
        // Room for every object in the free stack, so that Give never grows it.
        if (pool._free.capacity() < pool._all.size()) {
            pool._free.reserve(std::max(pool._free.capacity() * 2, pool._all.size()));
        }
        return pool._all.back().get();
    }

    // Makes objects until the pool owns at least `count` (the new ones free), so that the
    // first `count` events of the class outstanding at once are taken without allocating.
    static void Reserve(size_t count) {
        EventPool& pool = Instance();
        std::lock_guard<std::mutex> guard(pool._lock);
        if (pool._all.size() >= count) {
            return;
        }
        pool._all.reserve(count);
        pool._free.reserve(count);
        while (pool._all.size() < count) {
            pool._all.push_back(std::make_unique<T>());
            T* event = pool._all.back().get();
            event->_pooled = true;
            pool._free.push_back(event);
        }
    }

    // Puts the object back. Null is ignored; an object already in the pool is reported
    // and not pushed twice.
    static void Give(T* event) {
        if (event == nullptr) {
            return;
        }
        EventPool& pool = Instance();
        std::lock_guard<std::mutex> guard(pool._lock);
        if (event->_pooled) {
            Log::Warn(std::string("EventPool: an event was released twice (") + typeid(T).name() + ")");
            return;
        }
        event->_pooled = true;
        event->_tail = nullptr;
        pool._free.push_back(event);
    }

    // Free objects waiting in the pool.
    static size_t FreeCount() {
        EventPool& pool = Instance();
        std::lock_guard<std::mutex> guard(pool._lock);
        return pool._free.size();
    }

private:
    static EventPool& Instance() {
        static EventPool pool;
        return pool;
    }

    std::mutex _lock;
    std::vector<std::unique_ptr<T>> _all;
    std::vector<T*> _free;
};

// Base of a concrete event class: Release gives the object to the class's own pool and
// Take gets one from it.
template <class Derived>
class PooledEvent : public EventBase {
public:
    static Derived* Take() { return EventPool<Derived>::Take(); }
    static void Reserve(size_t count) { EventPool<Derived>::Reserve(count); }
    void Release() override { EventPool<Derived>::Give(static_cast<Derived*>(this)); }
};

}  // namespace Lockstep
