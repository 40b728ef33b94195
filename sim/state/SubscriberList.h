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
        Writable().push_back({handle, std::move(callback)});
        return handle;
    }
    // False when the handle names no callback of the list.
    bool Remove(int64_t handle) {
        for (auto it = _entries->begin(); it != _entries->end(); ++it) {
            if (it->Handle == handle) {
                const auto at = it - _entries->begin();
                std::vector<Entry>& entries = Writable();
                entries.erase(entries.begin() + at);
                return true;
            }
        }
        return false;
    }
    void Clear() {
        if (_entries.use_count() == 1) {
            _entries->clear();
        } else {
            _entries = std::make_shared<std::vector<Entry>>();
        }
    }
    size_t Count() const { return _entries->size(); }

    void Invoke(Args... args) const {
        if (_entries->empty()) {
            return;
        }
        // The list as it is now: while it is held here, Add and Remove replace the list
        // rather than change it, so this invocation's callbacks stay as they were.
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
    // The list to change: in place when nothing else holds it (no invocation is running),
    // else a copy that replaces it, so that a running invocation keeps its own.
    std::vector<Entry>& Writable() {
        if (_entries.use_count() != 1) {
            _entries = std::make_shared<std::vector<Entry>>(*_entries);
        }
        return *_entries;
    }

    std::shared_ptr<std::vector<Entry>> _entries = std::make_shared<std::vector<Entry>>();
    int64_t _nextHandle = 0;
};

}  // namespace Match
