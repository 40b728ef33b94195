#pragma once
// One collection change as its subscribers receive it: the action, the items after the
// change (NewItems) and before it (OldItems), each an untyped list or absent, and the
// positions of the new and the old items. An index that a constructor does not take stays 0;
// a single item is wrapped in a new one-element list (also when the item is absent); a list
// argument is stored itself, not copied.

#include <cstdint>
#include <memory>
#include <vector>

#include "core/util/Any.h"
#include "core/util/NotifyCollectionChangedAction.h"
#include "core/util/Registration.h"

namespace Framework::Collections {

class NotifyCollectionChangedEventArgs {
public:
    using ItemList = std::shared_ptr<std::vector<Any>>;

    explicit NotifyCollectionChangedEventArgs(NotifyCollectionChangedAction action);
    NotifyCollectionChangedEventArgs(NotifyCollectionChangedAction action, ItemList changedItems);
    NotifyCollectionChangedEventArgs(NotifyCollectionChangedAction action, const Any& changedItem);
    NotifyCollectionChangedEventArgs(NotifyCollectionChangedAction action, ItemList newItems, ItemList oldItems);
    NotifyCollectionChangedEventArgs(NotifyCollectionChangedAction action, ItemList changedItems,
                                     std::int32_t startingIndex);
    NotifyCollectionChangedEventArgs(NotifyCollectionChangedAction action, const Any& changedItem, std::int32_t index);
    NotifyCollectionChangedEventArgs(NotifyCollectionChangedAction action, const Any& newItem, const Any& oldItem);
    NotifyCollectionChangedEventArgs(NotifyCollectionChangedAction action, ItemList newItems, ItemList oldItems,
                                     std::int32_t startingIndex);
    NotifyCollectionChangedEventArgs(NotifyCollectionChangedAction action, ItemList changedItems, std::int32_t index,
                                     std::int32_t oldIndex);
    NotifyCollectionChangedEventArgs(NotifyCollectionChangedAction action, const Any& changedItem,
                                     std::int32_t index, std::int32_t oldIndex);
    NotifyCollectionChangedEventArgs(NotifyCollectionChangedAction action, const Any& newItem, const Any& oldItem,
                                     std::int32_t index);

    NotifyCollectionChangedAction Action() const { return _action; }
    // The items after the change, or nullptr.
    const ItemList& NewItems() const { return _newItems; }
    std::int32_t NewStartingIndex() const { return _newStartingIndex; }
    // The items before the change, or nullptr.
    const ItemList& OldItems() const { return _oldItems; }
    std::int32_t OldStartingIndex() const { return _oldStartingIndex; }

    static void Reflect(TypeBuilder<NotifyCollectionChangedEventArgs>& t) {
        t.Name("Framework.Collections", "NotifyCollectionChangedEventArgs");
        t.Property("Action", &NotifyCollectionChangedEventArgs::Action)
            .Property("NewItems", &NotifyCollectionChangedEventArgs::NewItems)
            .Property("NewStartingIndex", &NotifyCollectionChangedEventArgs::NewStartingIndex)
            .Property("OldItems", &NotifyCollectionChangedEventArgs::OldItems)
            .Property("OldStartingIndex", &NotifyCollectionChangedEventArgs::OldStartingIndex);
    }

private:
    static ItemList Wrap(const Any& item) { return std::make_shared<std::vector<Any>>(1, item); }

    NotifyCollectionChangedAction _action;
    ItemList _newItems;
    std::int32_t _newStartingIndex = 0;
    ItemList _oldItems;
    std::int32_t _oldStartingIndex = 0;
};

}  // namespace Framework::Collections
