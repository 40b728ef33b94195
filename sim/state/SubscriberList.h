#pragma once
// SubscriberList: the callbacks of one event class, called in the order they were added.
// Add returns a handle that Remove takes. A callback that throws is logged and the callbacks
// after it are still called. Adding or removing from inside a callback takes effect from
// the next invocation.

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/sim/Log.h"

namespace Match {

template <class... Args>
class SubscriberList {
public:
    using Callback = std::function<void(Args...)>;

    int64_t Add(Callback callback) {
        const int64_t handle = ++_nextHandle;
        auto entries = std::make_shared<std::vector<Entry>>(*_entries);
        entries->push_back({handle, std::move(callback)});
        _entries = std::move(entries);
        return handle;
    }
    // False when the handle names no callback of the list.
    bool Remove(int64_t handle) {
        for (auto it = _entries->begin(); it != _entries->end(); ++it) {
            if (it->Handle == handle) {
                auto entries = std::make_shared<std::vector<Entry>>(*_entries);
                entries->erase(entries->begin() + (it - _entries->begin()));
                _entries = std::move(entries);
                return true;
            }
        }
        return false;
    }
    void Clear() { _entries = std::make_shared<const std::vector<Entry>>(); }
    size_t Count() const { return _entries->size(); }

    void Invoke(Args... args) const {
        if (_entries->empty()) {
            return;
        }
        // The list as it is now: Add and Remove replace the list rather than change it, so
        // holding it keeps this invocation's callbacks alive without copying them.
        const std::shared_ptr<const std::vector<Entry>> snapshot = _entries;
        for (const Entry& entry : *snapshot) {
            try {
                entry.Function(args...);
            } catch (const std::exception& error) {
                Lockstep::Log::Error(std::string("an event subscriber failed: ") + error.what());
            } catch (...) {
                Lockstep::Log::Error("an event subscriber failed with an unknown error");
            }
        }
    }

private:
    struct Entry {
        int64_t Handle;
        Callback Function;
    };
    std::shared_ptr<const std::vector<Entry>> _entries = std::make_shared<const std::vector<Entry>>();
    int64_t _nextHandle = 0;
};

}  // namespace Match
