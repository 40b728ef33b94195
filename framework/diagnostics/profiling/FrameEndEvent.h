#pragma once
// The frame-end event's handlers: an immutable list swapped by compare-and-swap, so any thread
// may add or remove a handler while the main thread raises. A raise walks the list as it was
// when the raise began, in the order the handlers were added, each with its own copy of the
// record; it takes no lock and allocates nothing.

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "framework/diagnostics/profiling/FrameDetails.h"

namespace Framework::Diagnostics {

class FrameEndEvent {
public:
    using Handler = std::function<void(FrameDetails record)>;

    // Adds the handler; the key (never 0) removes it. An empty handler is not added (0).
    std::uint64_t Add(Handler handler);
    // Removes the handler of that key; an unknown key changes nothing.
    void Remove(std::uint64_t key);
    void Raise(const FrameDetails& record) const;
    bool HasHandlers() const;

private:
    struct Entry {
        std::uint64_t key;
        Handler handler;
    };
    using List = std::vector<Entry>;

    std::atomic<std::shared_ptr<const List>> _list{std::make_shared<const List>()};
    std::atomic<std::uint64_t> _nextKey{1};
};

}  // namespace Framework::Diagnostics
