/*
 * Writers copy the current list, change the copy and publish it, starting over when another writer
 * got in first.
 */
#include "framework/diagnostics/profiling/FrameEndEvent.h"

#include <algorithm>
#include <utility>

namespace Framework::Diagnostics {

std::uint64_t FrameEndEvent::Add(Handler handler) {
    if (!handler) return 0;
    const std::uint64_t key = _nextKey.fetch_add(1, std::memory_order_relaxed);
    std::shared_ptr<const List> current = _list.load();
    std::shared_ptr<const List> next;
    do {
        auto copy = std::make_shared<List>(*current);
        // The handler is copied in, not moved, because a failed exchange runs this body again and
        // needs it intact.
        copy->push_back({key, handler});
        next = std::move(copy);
    } while (!_list.compare_exchange_weak(current, next));
    return key;
}

void FrameEndEvent::Remove(std::uint64_t key) {
    std::shared_ptr<const List> current = _list.load();
    std::shared_ptr<const List> next;
    do {
        // Searched again on each retry: a failed exchange loads the newer list into current, where
        // the key may be gone or at another index.
        const auto found = std::find_if(current->begin(), current->end(), [key](const Entry& e) { return e.key == key; });
        if (found == current->end()) return;
        auto copy = std::make_shared<List>(*current);
        copy->erase(copy->begin() + (found - current->begin()));
        next = std::move(copy);
    } while (!_list.compare_exchange_weak(current, next));
}

void FrameEndEvent::Raise(const FrameDetails& record) const {
    // This reference keeps the list and its handlers alive even if a handler removes itself while
    // it runs.
    const std::shared_ptr<const List> list = _list.load();
    for (const Entry& entry : *list) entry.handler(record);
}

bool FrameEndEvent::HasHandlers() const { return !_list.load()->empty(); }

}  // namespace Framework::Diagnostics
