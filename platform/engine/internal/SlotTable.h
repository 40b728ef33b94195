#pragma once
// Owning storage with generation-checked ids: objects live in slots, a freed slot's
// generation moves on and the slot is reused (most recently freed first). Generations never
// go back to an earlier value, also across Runtime::Reset, so old ids stay stale.
//
// The free list has room for every slot from the moment the slot is made, so freeing (a
// destroy in a frame that makes nothing) never allocates: the room grows with the slots.

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/engine/Handle.h"
#include "platform/engine/internal/GrowRoom.h"

namespace Engine::Internal {

template <class T>
class SlotTable {
public:
    SlotId Add(std::unique_ptr<T> item) {
        std::uint32_t index;
        if (!_free.empty()) {
            index = _free.back();
            _free.pop_back();
        } else {
            index = static_cast<std::uint32_t>(_slots.size());
            GrowRoom(_free, _slots.size() + 1);
            _slots.push_back(Slot{});
        }
        Slot& slot = _slots[index];
        slot.item = std::move(item);
        return SlotId{index, slot.generation};
    }

    T* Get(SlotId id) const {
        if (id.IsNone() || id.index >= _slots.size()) return nullptr;
        const Slot& slot = _slots[id.index];
        return slot.generation == id.generation ? slot.item.get() : nullptr;
    }

    // Takes the item out and makes the id stale; the caller decides when it dies.
    std::unique_ptr<T> Remove(SlotId id) {
        if (Get(id) == nullptr) return nullptr;
        Slot& slot = _slots[id.index];
        std::unique_ptr<T> item = std::move(slot.item);
        if (++slot.generation == 0) slot.generation = 1;
        _free.push_back(id.index);
        return item;
    }

    std::size_t Count() const { return _slots.size() - _free.size(); }

    // Ids of the items present, in slot order.
    std::vector<SlotId> Ids() const {
        std::vector<SlotId> ids;
        for (std::uint32_t i = 0; i < _slots.size(); ++i)
            if (_slots[i].item) ids.push_back(SlotId{i, _slots[i].generation});
        return ids;
    }

private:
    struct Slot {
        std::unique_ptr<T> item;
        std::uint32_t generation = 1;
    };
    std::vector<Slot> _slots;
    std::vector<std::uint32_t> _free;
};

}  // namespace Engine::Internal
