#pragma once
// The object a collection hands out as its SyncRoot: a monitor made on the first request,
// one object for concurrent first requests, released with the collection.

#include <atomic>

#include "platform/base/Monitor.h"

namespace Framework::Internal {

class LazySyncRoot {
public:
    LazySyncRoot() = default;
    LazySyncRoot(const LazySyncRoot&) = delete;
    LazySyncRoot& operator=(const LazySyncRoot&) = delete;
    ~LazySyncRoot() { delete _root.load(); }

    Base::Monitor& Get() const {
        Base::Monitor* root = _root.load(std::memory_order_acquire);
        if (root) return *root;
        auto* made = new Base::Monitor();
        if (_root.compare_exchange_strong(root, made, std::memory_order_acq_rel)) return *made;
        delete made;  // another thread made it first
        return *root;
    }

private:
    mutable std::atomic<Base::Monitor*> _root{nullptr};
};

}  // namespace Framework::Internal
