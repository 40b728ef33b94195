#pragma once
// Events: a list of handlers of one signature, raised in the order they were added.
//
//   Framework::HandlerList<bool> onPause;
//   Framework::Handler<bool> log = [](bool paused) { ... };
//   onPause.Add(log);
//   onPause.Raise(true);       // calls `log`
//   onPause.Remove(log);
//
// A Handler has identity: copies of one Handler are the same handler (they compare equal and
// remove each other), while two Handlers made from equal-looking lambdas are different ones.
// Keep the Handler you added to remove it later.
//
// Adding and removing are safe from any thread: each change replaces the whole list, and a
// raise walks the list as it was when the raise began, so handlers added or removed by a
// handler take effect with the next raise and nobody is skipped. Raising allocates nothing.
// A handler that throws ends the raise; the exception reaches the code that raised.

#include <concepts>
#include <cstddef>
#include <functional>
#include <memory>
#include <mutex>
#include <type_traits>
#include <utility>
#include <vector>

namespace Framework {

template <class... Args>
class Handler {
public:
    using Function = std::function<void(Args...)>;

    // No handler.
    Handler() = default;
    Handler(std::nullptr_t) {}
    // A new handler calling `f` (an empty std::function makes no handler).
    template <class F>
        requires(!std::same_as<std::remove_cvref_t<F>, Handler> && std::is_invocable_v<F&, Args...>)
    Handler(F&& f) {
        Function function(std::forward<F>(f));
        if (function) _target = std::make_shared<const Function>(std::move(function));
    }

    void operator()(Args... args) const { (*_target)(std::forward<Args>(args)...); }
    explicit operator bool() const { return _target != nullptr; }
    friend bool operator==(const Handler& a, const Handler& b) { return a._target == b._target; }

private:
    std::shared_ptr<const Function> _target;
};

template <class... Args>
class HandlerList {
public:
    using HandlerType = Handler<Args...>;

    HandlerList() = default;
    HandlerList(const HandlerList&) = delete;
    HandlerList& operator=(const HandlerList&) = delete;

    // Appends the handler (also when it is already in the list); returns it. No handler is
    // ignored.
    HandlerType Add(HandlerType handler) {
        if (!handler) return handler;
        std::lock_guard guard(_lock);
        auto next = _handlers ? std::make_shared<std::vector<HandlerType>>(*_handlers)
                              : std::make_shared<std::vector<HandlerType>>();
        next->push_back(handler);
        _handlers = std::move(next);
        return handler;
    }

    // Removes the handler first, then appends it: a handler added this way is in the list
    // once.
    HandlerType AddUnique(HandlerType handler) {
        if (!handler) return handler;
        std::lock_guard guard(_lock);
        auto next = std::make_shared<std::vector<HandlerType>>();
        if (_handlers) {
            next->reserve(_handlers->size() + 1);
            for (const HandlerType& h : *_handlers)
                if (!(h == handler)) next->push_back(h);
        }
        next->push_back(handler);
        _handlers = std::move(next);
        return handler;
    }

    // Removes the most recently added occurrence; whether there was one.
    bool Remove(const HandlerType& handler) {
        if (!handler) return false;
        std::lock_guard guard(_lock);
        if (!_handlers) return false;
        for (std::size_t i = _handlers->size(); i-- > 0;) {
            if ((*_handlers)[i] == handler) {
                auto next = std::make_shared<std::vector<HandlerType>>(*_handlers);
                next->erase(next->begin() + static_cast<std::ptrdiff_t>(i));
                if (next->empty())
                    _handlers.reset();
                else
                    _handlers = std::move(next);
                return true;
            }
        }
        return false;
    }

    void Clear() {
        std::lock_guard guard(_lock);
        _handlers.reset();
    }

    bool HasHandlers() const { return Count() > 0; }
    int Count() const {
        std::lock_guard guard(_lock);
        return _handlers ? static_cast<int>(_handlers->size()) : 0;
    }
    bool Contains(const HandlerType& handler) const {
        auto handlers = Snapshot();
        if (!handlers) return false;
        for (const HandlerType& h : *handlers)
            if (h == handler) return true;
        return false;
    }

    // Calls every handler in the order they were added; without handlers nothing happens.
    void Raise(Args... args) const {
        auto handlers = Snapshot();
        if (!handlers) return;
        for (const HandlerType& h : *handlers) h(args...);
    }

private:
    std::shared_ptr<const std::vector<HandlerType>> Snapshot() const {
        std::lock_guard guard(_lock);
        return _handlers;
    }

    mutable std::mutex _lock;
    std::shared_ptr<const std::vector<HandlerType>> _handlers;  // never an empty list
};

// What code outside an object may do with one of its events: add and remove handlers.
// Unique access (the update loop's events) removes a handler before adding it, so a handler
// is never registered twice; combining access (task events) lets a handler be added again.
template <class... Args>
class EventAccess {
public:
    using HandlerType = Handler<Args...>;
    enum class Adding { Combine, Unique };

    EventAccess(HandlerList<Args...>& list, Adding adding) : _list(&list), _adding(adding) {}

    HandlerType Add(HandlerType handler) const {
        return _adding == Adding::Unique ? _list->AddUnique(std::move(handler)) : _list->Add(std::move(handler));
    }
    bool Remove(const HandlerType& handler) const { return _list->Remove(handler); }

private:
    HandlerList<Args...>* _list;
    Adding _adding;
};

}  // namespace Framework
