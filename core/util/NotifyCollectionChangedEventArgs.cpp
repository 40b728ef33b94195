/*
 * Fills the record of one collection change; the overloads differ only in which fields they set,
 * and the action is stored without being compared with the items. A lone list or item goes to the
 * new side whatever the action, so the observable collections report a removal through an overload
 * that also takes an old item. A list that the caller still holds is shared, so later edits to it
 * show through the record.
 */
#include "core/util/NotifyCollectionChangedEventArgs.h"

#include <utility>

namespace Framework::Collections {


using Args = NotifyCollectionChangedEventArgs;

Args::NotifyCollectionChangedEventArgs(NotifyCollectionChangedAction action) : _action(action) {}

Args::NotifyCollectionChangedEventArgs(NotifyCollectionChangedAction action, ItemList changedItems)
    : _action(action), _newItems(std::move(changedItems)) {}

Args::NotifyCollectionChangedEventArgs(NotifyCollectionChangedAction action, const Any& changedItem)
    : _action(action), _newItems(Wrap(changedItem)) {}

Args::NotifyCollectionChangedEventArgs(NotifyCollectionChangedAction action, ItemList newItems, ItemList oldItems)
    : _action(action), _newItems(std::move(newItems)), _oldItems(std::move(oldItems)) {}

Args::NotifyCollectionChangedEventArgs(NotifyCollectionChangedAction action, ItemList changedItems, std::int32_t startingIndex)
    : _action(action), _newItems(std::move(changedItems)), _newStartingIndex(startingIndex) {}

Args::NotifyCollectionChangedEventArgs(NotifyCollectionChangedAction action, const Any& changedItem, std::int32_t index)
    : _action(action), _newItems(Wrap(changedItem)), _newStartingIndex(index) {}

// An empty Any still yields a one-element list: RemoveAt in ObservableList passes Any() and the
// removed value, so NewItems is [absent] and not nullptr.
Args::NotifyCollectionChangedEventArgs(NotifyCollectionChangedAction action, const Any& newItem, const Any& oldItem)
    : _action(action), _newItems(Wrap(newItem)), _oldItems(Wrap(oldItem)) {}

Args::NotifyCollectionChangedEventArgs(NotifyCollectionChangedAction action, ItemList newItems, ItemList oldItems, std::int32_t startingIndex)
    : _action(action), _newItems(std::move(newItems)), _newStartingIndex(startingIndex), _oldItems(std::move(oldItems)) {}

// Both positions belong to the same items, so OldItems stays nullptr although OldStartingIndex is
// set.
Args::NotifyCollectionChangedEventArgs(NotifyCollectionChangedAction action, ItemList changedItems, std::int32_t index, std::int32_t oldIndex)
    : _action(action), _newItems(std::move(changedItems)), _newStartingIndex(index), _oldStartingIndex(oldIndex) {}

Args::NotifyCollectionChangedEventArgs(NotifyCollectionChangedAction action, const Any& changedItem, std::int32_t index, std::int32_t oldIndex)
    : _action(action), _newItems(Wrap(changedItem)), _newStartingIndex(index), _oldStartingIndex(oldIndex) {}

// Set(1, b) over a in ObservableList gives NewItems [b], OldItems [a] and NewStartingIndex 1.
Args::NotifyCollectionChangedEventArgs(NotifyCollectionChangedAction action, const Any& newItem, const Any& oldItem, std::int32_t index)
    : _action(action), _newItems(Wrap(newItem)), _newStartingIndex(index), _oldItems(Wrap(oldItem)) {}

}  // namespace Framework::Collections
