#pragma once
// A view's subscriptions to the simulation's events: each handler is called on the view
// while the view lives (a handle, so a late event after its destruction finds nothing), and
// Clear removes every subscription. Main thread only.

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/engine/Handle.h"

namespace Game::Internal {

class EventSubscriptions {
public:
    template <class E, class V>
    void Add(V* view, void (V::*handler)(const E&)) {
        const Engine::Handle<V> self(view);
        Keep<E>(E::OnRaised.Add([self, handler](E& e) {
            if (V* live = self.Get()) (live->*handler)(e);
        }));
    }
    void Clear() {
        for (const auto& remove : _remove) remove();
        _remove.clear();
    }
    int Count() const { return static_cast<int>(_remove.size()); }

private:
    template <class E>
    void Keep(std::int64_t id) {
        _remove.push_back([id] { E::OnRaised.Remove(id); });
    }

    std::vector<std::function<void()>> _remove;
};

}  // namespace Game::Internal
