#pragma once
// A pool of reusable objects of one type. It owns every item it made or was given, hands
// out free items oldest first (first in, first out) and takes them back:
//
//   Framework::Pool<Request> pool([] { return std::make_shared<Request>(); }, 2);
//   auto r = pool.Get();     // a free item, or a new one in automatic mode
//   ...
//   pool.Dispose(r);         // back: onItemDispose runs, else the item's own Reset
//
// Items are objects held by shared pointer; the pool keeps them by identity. In automatic
// mode a request that finds nothing free makes a new item (the capacity given at
// construction is only the number made up front, never a maximum); in manual mode the pool
// holds only the items put into it and a request that finds nothing free gives nullptr.
// Refused hand-backs and puts are ignored silently; failures of the creation function and
// of the hooks reach the caller. Main thread only: nothing is locked.

#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "core/util/IPool.h"
#include "core/util/IPoolable.h"
#include "core/util/PoolMode.h"
#include "core/util/Registration.h"
#include "core/util/internal/RingQueue.h"
#include "platform/base/Exception.h"

namespace Framework {

template <class T>
class Pool : public IPool {
public:
    using Item = std::shared_ptr<T>;
    using CreateItemAction = std::function<Item()>;
    using ItemAction = std::function<void(const Item&)>;

    // The owned items in the order they became owned, with constant-time membership.
    class ItemSet {
    public:
        std::int32_t Count() const { return static_cast<std::int32_t>(_order.size()); }
        bool Contains(const Item& item) const { return item && _free.count(item.get()) != 0; }
        auto begin() const { return _order.cbegin(); }
        auto end() const { return _order.cend(); }

    private:
        friend class Pool;
        // The new item's free flag, which stays where it is until Clear.
        bool* Add(Item item, bool free) {
            bool* flag = &_free.emplace(item.get(), free).first->second;
            _order.push_back(std::move(item));
            return flag;
        }
        // Whether an owned item is free, or nullptr for an item the pool does not own.
        bool* FreeFlag(const T* item) {
            const auto it = _free.find(item);
            return it == _free.end() ? nullptr : &it->second;
        }
        void MarkAllInUse() {
            for (auto& entry : _free) entry.second = false;
        }
        void Clear() {
            _order.clear();
            _free.clear();
        }
        std::vector<Item> _order;
        // Each owned item and whether it is free: a flag, so that handing items out and
        // back allocates nothing.
        std::unordered_map<const T*, bool> _free;
    };

    // Missing arguments are: no creation function (the item type's parameterless
    // constructor), 0 items up front, automatic mode.
    Pool() : Pool(CreateItemAction(), 0, PoolMode::Automatic) {}
    explicit Pool(std::int32_t capacity) : Pool(CreateItemAction(), capacity, PoolMode::Automatic) {}
    Pool(std::int32_t capacity, PoolMode mode) : Pool(CreateItemAction(), capacity, mode) {}
    explicit Pool(CreateItemAction createItemAction) : Pool(std::move(createItemAction), 0, PoolMode::Automatic) {}
    Pool(CreateItemAction createItemAction, std::int32_t capacity)
        : Pool(std::move(createItemAction), capacity, PoolMode::Automatic) {}
    // Makes `capacity` items at once, in either mode (none for 0 or less).
    Pool(CreateItemAction createItemAction, std::int32_t capacity, PoolMode mode)
        : _mode(mode), _createItemAction(createItemAction ? std::move(createItemAction) : DefaultCreate()) {
        for (std::int32_t i = 0; i < capacity; ++i) MakeItem();
    }
    Pool(const Pool&) = delete;
    Pool& operator=(const Pool&) = delete;

    // Run on every item handed out.
    ItemAction onItemGet;
    // Run on every item taken back, instead of the item's own Reset.
    ItemAction onItemDispose;

    // The free item that became free earliest (a new one in automatic mode when none is
    // free), or nullptr in manual mode when none is free.
    Item Get() {
        if (_mode == PoolMode::Automatic && _freeItems.empty()) MakeItem();
        if (_freeItems.empty()) return nullptr;
        FreeEntry entry = std::move(_freeItems.front());
        _freeItems.pop_front();
        if (entry.flag) {
            *entry.flag = false;
        } else {
            _foreignFreeItems.erase(entry.item.get());
        }
        Item item = std::move(entry.item);
        if (onItemGet) onItemGet(item);
        return item;
    }

    // Takes an item back. Ignored: nullptr, an item that is already free, and in automatic
    // mode an item the pool does not own.
    void Dispose(const Item& item) {
        if (!item) return;
        bool* flag = _items.FreeFlag(item.get());
        if (flag ? *flag : _foreignFreeItems.count(item.get()) != 0) return;
        if (_mode == PoolMode::Automatic && !flag) return;
        const std::uint64_t clears = _clears;
        if (onItemDispose) {
            onItemDispose(item);
        } else if (IPoolable* poolable = AsPoolable(item)) {
            poolable->Reset();
        }
        // The hook may have changed the pool: cleared it (the flag is gone) or taken the
        // item back itself.
        if (clears != _clears) {
            flag = _items.FreeFlag(item.get());
            if (!flag && _mode == PoolMode::Automatic) return;
        }
        if (flag) {
            if (*flag) return;
            *flag = true;
        } else if (!_foreignFreeItems.insert(item.get()).second) {
            return;
        }
        _freeItems.push_back({item, flag});
    }

    // Manual mode: the item becomes owned and free (IsPooled set), without running a hook.
    // Ignored: nullptr, an owned item, and every item in automatic mode.
    void Put(const Item& item) {
        if (_mode != PoolMode::Manual || !item || _items.Contains(item)) return;
        Store(item);
    }

    // Every owned item comes back through Dispose, in the owned set's order, also those
    // still in use elsewhere.
    void Reset() override {
        ClearFree();
        // A copy: a hook may make new items while the walk runs.
        const std::vector<Item> owned(_items.begin(), _items.end());
        for (const Item& item : owned) Dispose(item);
    }

    // Forgets every item; poolable ones get IsPooled false and their Dispose (onItemDispose
    // does not run).
    void Clear() override {
        ClearFree();
        const std::vector<Item> owned(_items.begin(), _items.end());
        _items.Clear();
        ++_clears;
        for (const Item& item : owned) {
            if (IPoolable* poolable = AsPoolable(item)) {
                poolable->SetIsPooled(false);
                poolable->Dispose();
            }
        }
        // An item's Dispose may hand itself back; the cleared pool holds nothing.
        ClearFree();
    }

    // The owned items, free or handed out (the live set, not a copy).
    const ItemSet& Items() const { return _items; }
    std::int32_t FreeItemsCount() const { return static_cast<std::int32_t>(_freeItems.size()); }
    PoolMode Mode() const { return _mode; }

    static void Reflect(TypeBuilder<Pool>& t) {
        t.Name("Framework", "Pool`1").template GenericArguments<T>().template Implements<IPool>();
        t.Property("FreeItemsCount", &Pool::FreeItemsCount);
        t.Method("Reset", &Pool::Reset).Method("Clear", &Pool::Clear);
    }

private:
    static IPoolable* AsPoolable(const Item& item) {
        if constexpr (std::is_base_of_v<IPoolable, T>) {
            return item.get();
        } else if constexpr (std::is_polymorphic_v<T>) {
            return dynamic_cast<IPoolable*>(item.get());
        } else {
            return nullptr;
        }
    }

    // The parameterless constructor of T; a type without one fails when an item is made.
    static CreateItemAction DefaultCreate() {
        return []() -> Item {
            if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T>) {
                return std::make_shared<T>();
            } else {
                throw Base::InvalidOperationException("No parameterless constructor defined for type '" +
                                                      TypeOf<T>()->FullName() + "'.");
            }
        };
    }

    void MakeItem() { Store(_createItemAction()); }

    void Store(Item item) {
        if (!item) return;
        if (IPoolable* poolable = AsPoolable(item)) poolable->SetIsPooled(true);
        bool* flag = _items.Add(item, true);
        _freeItems.push_back({std::move(item), flag});
    }

    // No item is free afterwards.
    void ClearFree() {
        _freeItems.clear();
        _items.MarkAllInUse();
        _foreignFreeItems.clear();
    }

    // A free item with its flag in the owned set (nullptr for a foreign item).
    struct FreeEntry {
        Item item;
        bool* flag = nullptr;
    };

    PoolMode _mode;
    ItemSet _items;
    // The free items in the order they became free (a ring, so that handing items out and
    // back allocates nothing once warm). The free set is the owned items' flags plus the free
    // items a manual pool was handed back without owning them.
    Internal::RingQueue<FreeEntry> _freeItems;
    std::unordered_set<const T*> _foreignFreeItems;
    std::uint64_t _clears = 0;
    CreateItemAction _createItemAction;
};

}  // namespace Framework
