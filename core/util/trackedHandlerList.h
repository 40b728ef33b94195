#pragma once
// An immutable, ordered list of handlers of the named events. Adding and removing give a new
// list and leave the old one as it was, so a raise that took the list goes on with the
// handlers it took whatever its handlers change meanwhile. An empty list holds no storage.

#include <cstddef>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/util/trackedHandler.h"

namespace TrackedEvents {

template <class Signature>
class trackedHandlerList {
public:
    using Handler = trackedHandler<Signature>;
    using Storage = std::shared_ptr<const std::vector<Handler>>;

    trackedHandlerList() = default;
    explicit trackedHandlerList(Storage handlers) : _handlers(std::move(handlers)) {
        if (_handlers && _handlers->empty()) _handlers.reset();
    }

    std::size_t Count() const { return _handlers ? _handlers->size() : 0; }
    bool Empty() const { return Count() == 0; }
    const Handler& operator[](std::size_t index) const { return (*_handlers)[index]; }
    auto begin() const { return _handlers ? _handlers->begin() : Nothing().begin(); }
    auto end() const { return _handlers ? _handlers->end() : Nothing().end(); }

    bool Contains(const Handler& handler) const {
        for (const Handler& h : *this)
            if (h == handler) return true;
        return false;
    }
    // The list with the handler appended.
    trackedHandlerList Add(const Handler& handler) const {
        auto next = std::make_shared<std::vector<Handler>>();
        next->reserve(Count() + 1);
        next->assign(begin(), end());
        next->push_back(handler);
        return trackedHandlerList(std::move(next));
    }
    // The list without the last occurrence of the handler (the same list when it has none).
    trackedHandlerList Remove(const Handler& handler) const {
        for (std::size_t i = Count(); i-- > 0;) {
            if (!((*_handlers)[i] == handler)) continue;
            auto next = std::make_shared<std::vector<Handler>>(*_handlers);
            next->erase(next->begin() + static_cast<std::ptrdiff_t>(i));
            return trackedHandlerList(std::move(next));
        }
        return *this;
    }

    const Storage& Share() const { return _handlers; }

    // The declaring-class names of the handlers, in order, joined with ", ".
    std::string ClassNames() const {
        std::string names;
        for (std::size_t i = 0; i < Count(); ++i) {
            if (i > 0) names += ", ";
            names += (*_handlers)[i].className();
        }
        return names;
    }

private:
    static const std::vector<Handler>& Nothing() {
        static const std::vector<Handler> nothing;
        return nothing;
    }

    Storage _handlers;
};

}  // namespace TrackedEvents
