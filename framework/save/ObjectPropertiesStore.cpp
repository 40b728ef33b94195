/*
 * Keeps the values of a save object by key and reports writes, as well as changes inside stored
 * collections, through one event. SetProperty classifies the item's type, stores the item and
 * moves the collection handler; OnCollectionChanged and ForEachSaveObject later look that
 * classification up to find the save objects inside a value. The classifications and map walkers
 * are shared by all bags and guarded by one lock, while a bag's own map and handlers have no lock
 * here.
 */
#include "framework/save/ObjectPropertiesStore.h"

#include <mutex>
#include <typeinfo>
#include <unordered_map>

#include "core/util/IKeyValuePairEventArgs.h"
#include "framework/data/ProxyWrapper.h"
#include "framework/save/SaveData.h"
#include "framework/save/SaveObjectProxy.h"

namespace Framework::Save {

namespace {

using Collections::INotifyCollectionChanged;
using Collections::NotifyCollectionChangedAction;

// Shared by every bag; entries are made once and never replaced, so pointers to them stay
// valid.
struct TypeTables {
    // Held only for a lookup or an insertion. Callers use the returned pointers after it is
    // released, which works because an unordered_map keeps its elements in place when it rehashes.
    std::mutex lock;
    std::unordered_map<const TypeInfo*, ObjectPropertiesStore::SaveObjectContainerInfo> infos;
    std::unordered_map<const TypeInfo*, ObjectPropertiesStore::MapWalker> walkers;
};

TypeTables& Tables() {
    // Allocated once and never freed, so the tables can still be used while static objects are
    // being destroyed.
    static TypeTables* tables = new TypeTables();
    return *tables;
}

// Only looks up and never classifies: a type that has not been through Classify gives null, just
// like one that holds no save objects.
const ObjectPropertiesStore::SaveObjectContainerInfo* FindInfo(const TypeInfo* type) {
    TypeTables& t = Tables();
    std::lock_guard guard(t.lock);
    auto it = t.infos.find(type);
    return it == t.infos.end() ? nullptr : &it->second;
}

bool Implements(const TypeInfo* type, std::string_view interfaceName) {
    for (const TypeInfo* i : type->GetInterfaces())
        if (i->FullName() == interfaceName) return true;
    return false;
}

INotifyCollectionChanged* Watched(const Any& value) {
    return value.HasValue() ? value.TryGet<INotifyCollectionChanged>() : nullptr;
}

}  // namespace

ObjectPropertiesStore::ObjectPropertiesStore() {
    // The handler is kept in a field because the same one must be given to Remove later. It
    // captures this, so the bag must stay at its address.
    _collectionHandler = Collections::NotifyCollectionChangedEventHandler(
        [this](const Any& sender, const Collections::NotifyCollectionChangedEventArgs& e) { OnCollectionChanged(sender, e); });
}

ObjectPropertiesStore::~ObjectPropertiesStore() {
    // A collection may outlive the bag: it must not call back into a freed bag.
    for (const auto& [key, value] : _propertiesMap)
        if (INotifyCollectionChanged* c = Watched(value)) c->CollectionChanged().Remove(_collectionHandler);
}

bool ObjectPropertiesStore::IsSaveObjectType(const TypeInfo* type) {
    if (!type) return false;
    const TypeInfo* saveData = TypeOf<SaveData>();
    const TypeInfo* wrapper = TypeOf<Data::ProxyWrapper>();
    // The two base types themselves do not count, so a list declared with plain SaveData elements
    // is not classified as a list of save objects.
    return (type != saveData && saveData->IsAssignableFrom(type)) || (type != wrapper && wrapper->IsAssignableFrom(type));
}

const ObjectPropertiesStore::SaveObjectContainerInfo* ObjectPropertiesStore::Classify(const TypeInfo* type) {
    if (!type) return nullptr;
    if (const SaveObjectContainerInfo* known = FindInfo(type)) return known;
    // The outer optional says whether the type gets an entry at all. The inner one is empty for a
    // save object itself, holds one flag for a list and two for a map: text keys with save object
    // values give {false, true}.
    std::optional<std::optional<std::vector<bool>>> entry;
    const TypeInfo* saveData = TypeOf<SaveData>();
    if (type != saveData && saveData->IsAssignableFrom(type)) {
        entry.emplace(std::nullopt);
    } else if (type->IsGenericType()) {
        auto args = type->GetGenericArguments();
        if (Implements(type, "System.Collections.IList")) {
            if (!args.empty() && IsSaveObjectType(args[0])) entry.emplace(std::vector<bool>{true});
        } else if (Implements(type, "System.Collections.IDictionary") && args.size() >= 2) {
            const bool keys = IsSaveObjectType(args[0]);
            const bool values = IsSaveObjectType(args[1]);
            if (keys || values) entry.emplace(std::vector<bool>{keys, values});
        }
    }
    // A type without an entry is not remembered, so it is examined again on the next call.
    if (!entry) return nullptr;
    TypeTables& t = Tables();
    std::lock_guard guard(t.lock);
    // The lock was free during the examination, so another thread may have added the type
    // meanwhile; try_emplace then keeps that entry and returns it.
    return &t.infos.try_emplace(type, type, std::move(*entry)).first->second;
}

void ObjectPropertiesStore::RegisterMapWalker(const TypeInfo* mapType, MapWalker walker) {
    TypeTables& t = Tables();
    std::lock_guard guard(t.lock);
    // The first walker registered for a type stays. Replacing it would change a function that a
    // caller of FindMapWalker may be running without the lock.
    if (!t.walkers.contains(mapType)) t.walkers.emplace(mapType, std::move(walker));
}

const ObjectPropertiesStore::MapWalker* ObjectPropertiesStore::FindMapWalker(const TypeInfo* mapType) {
    TypeTables& t = Tables();
    std::lock_guard guard(t.lock);
    auto it = t.walkers.find(mapType);
    return it == t.walkers.end() ? nullptr : &it->second;
}

SaveData* ObjectPropertiesStore::AsSaveObject(const Any& element) {
    if (!element.HasValue()) return nullptr;
    if (SaveData* data = element.TryGet<SaveData>()) return data;
    if (Data::ProxyWrapper* wrapper = element.TryGet<Data::ProxyWrapper>()) {
        Data::IProxyData* proxy = wrapper->GetProxy().get();
        // The exact type check is what makes the static_cast valid; a class derived from
        // SaveObjectProxy gives null as well.
        if (proxy && typeid(*proxy) == typeid(SaveObjectProxy)) return static_cast<SaveObjectProxy*>(proxy);
        return nullptr;
    }
    ::Framework::Internal::ThrowInvalidCast(element.Type(), TypeOf<SaveData>());
}

void ObjectPropertiesStore::SetProperty(const std::string& key, const Any& item) {
    // Called for the entry it leaves in the shared table, which OnCollectionChanged and
    // ForEachSaveObject need; the result is not used.
    if (item.HasValue()) Classify(item.Type());
    Any old;
    auto it = _propertiesMap.find(key);
    if (it != _propertiesMap.end()) {
        // The previous entry is kept past the overwrite, since its handler must still be removed
        // and its ItemDeleted raised. Handlers that read the bag during those events already see
        // the new item.
        old = it->second;
        it->second = item;
    } else {
        _propertiesMap.emplace(key, item);
    }
    // An absent item has no type, so the old entry decides: clearing a number raises only
    // ItemUpdated, while clearing a save object raises ItemDeleted first.
    const bool valueType = item.HasValue() ? item.Type()->IsValueType() : (old.HasValue() && old.Type()->IsValueType());
    if (!valueType) {
        // Removing before adding keeps the handler count right when the same collection is written
        // again: one registration goes and one comes back.
        if (INotifyCollectionChanged* c = Watched(old)) c->CollectionChanged().Remove(_collectionHandler);
        if (INotifyCollectionChanged* c = Watched(item)) c->CollectionChanged().Add(_collectionHandler);
        if (!old.Equals(item)) {
            if (old.HasValue()) _changed.Raise(SaveOperationType::ItemDeleted, old);
            if (item.HasValue()) _changed.Raise(SaveOperationType::ItemAdded, item);
        }
    }
    _changed.Raise(SaveOperationType::ItemUpdated, Any::Ref(this));
}

Any ObjectPropertiesStore::GetProperty(const std::string& key) const {
    auto it = _propertiesMap.find(key);
    return it == _propertiesMap.end() ? Any() : it->second;
}

void ObjectPropertiesStore::RaiseItem(SaveOperationType operation, const Any& item, const SaveObjectContainerInfo& info) {
    if (info.IsDictionary()) {
        const Collections::IKeyValuePairEventArgs* pair = item.HasValue() ? item.TryGet<Collections::IKeyValuePairEventArgs>() : nullptr;
        // A map reports its items as key and value pairs; an item of another kind raises nothing.
        if (!pair) return;
        if (info.IsFirstArgsSaveObject()) _changed.Raise(operation, pair->Key());
        if (info.IsSecondArgsSaveObject()) _changed.Raise(operation, pair->Value());
        return;
    }
    _changed.Raise(operation, item);
}

void ObjectPropertiesStore::OnCollectionChanged(const Any& sender, const Collections::NotifyCollectionChangedEventArgs& e) {
    // The type was classified when the collection was written, so a lookup is enough. Without an
    // entry, only the ItemUpdated at the end is raised.
    const SaveObjectContainerInfo* info = sender.HasValue() ? FindInfo(sender.Type()) : nullptr;
    if (info && info->IsSaveObjectContainer()) {
        // Every item is handled, and a Replace removes the old items before it adds the new
        // ones, so an item replaced by itself ends up bound.
        const auto raiseAll = [&](SaveOperationType op, const auto& items) {
            if (!items) return;
            for (const Any& item : *items) RaiseItem(op, item, *info);
        };
        switch (e.Action()) {
            case NotifyCollectionChangedAction::Add:
                raiseAll(SaveOperationType::ItemAdded, e.NewItems());
                break;
            case NotifyCollectionChangedAction::Remove:
                raiseAll(SaveOperationType::ItemDeleted, e.OldItems());
                break;
            case NotifyCollectionChangedAction::Replace:
                raiseAll(SaveOperationType::ItemDeleted, e.OldItems());
                raiseAll(SaveOperationType::ItemAdded, e.NewItems());
                break;
            // Other actions name no items to the listeners; they raise just the ItemUpdated below.
            default:
                break;
        }
    }
    _changed.Raise(SaveOperationType::ItemUpdated, Any::Ref(this));
}

void ObjectPropertiesStore::ForEachSaveObject(const std::function<void(SaveData*)>& action) const {
    for (const auto& [key, value] : _propertiesMap) {
        if (!value.HasValue()) continue;
        const SaveObjectContainerInfo* info = FindInfo(value.Type());
        if (!info) continue;
        if (info->IsDictionary()) {
            const MapWalker* walker = FindMapWalker(value.Type());
            if (!walker) continue;
            // When both keys and values are save objects the map is walked twice, all keys before
            // the first value. A null element reaches the action as a null pointer, so the action
            // must accept one.
            if (info->IsFirstArgsSaveObject()) (*walker)(value, [&](const Any& k, const Any&) { action(AsSaveObject(k)); });
            if (info->IsSecondArgsSaveObject()) (*walker)(value, [&](const Any&, const Any& v) { action(AsSaveObject(v)); });
        } else if (info->IsList()) {
            const TypeOps& ops = value.Type()->Ops();
            if (!ops.length || !ops.getItem) continue;
            // The length is read once, so the action must not shorten the list; elements appended
            // meanwhile are not visited.
            const std::size_t n = ops.length(value.Data());
            for (std::size_t i = 0; i < n; ++i) action(AsSaveObject(ops.getItem(value, value.Data(), i)));
        } else {
            action(AsSaveObject(value));
        }
    }
}

}  // namespace Framework::Save

namespace Framework::Save {

void ObjectPropertiesStore::Reflect(TypeBuilder<ObjectPropertiesStore>& t) {
    t.Name("Framework.Save", "ObjectPropertiesStore").Constructor<>();
}

}  // namespace Framework::Save

CELLBLOCK_INSTANTIATE_TYPE(::Framework::Save::ObjectPropertiesStore)
