#pragma once
// A collection that announces its changes through the CollectionChanged event: handlers
// take the collection (as sender) and the change, and run after the change is complete,
// on the thread that made it, in the order they were added. Adding and removing handlers
// is safe from any thread.

#include "core/HandlerList.h"
#include "core/util/Any.h"
#include "core/util/NotifyCollectionChangedEventArgs.h"
#include "core/util/Registration.h"

namespace Framework::Collections {

using NotifyCollectionChangedEventHandler = Handler<const Any&, const NotifyCollectionChangedEventArgs&>;
using CollectionChangedEvent = EventAccess<const Any&, const NotifyCollectionChangedEventArgs&>;

class INotifyCollectionChanged {
public:
    virtual ~INotifyCollectionChanged() = default;
    // Add and remove handlers of the collection's changes.
    virtual CollectionChangedEvent CollectionChanged() = 0;

    static void Reflect(TypeBuilder<INotifyCollectionChanged>& t) {
        t.Name("Framework.Collections", "INotifyCollectionChanged").Interface();
    }
};

}  // namespace Framework::Collections
