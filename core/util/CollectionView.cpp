#include "core/util/CollectionView.h"

#include <string>

#include "core/util/TypeRegistry.h"
#include "platform/base/Exception.h"

namespace Framework::Reflection {

namespace {

const TypeInfo* Interface(const char* fullName) { return TypeRegistry::Instance().BaseModule().GetType(fullName); }

const TypeOps& OpsOf(const Any& value, bool (*implements)(const TypeInfo*), const char* what) {
    if (!value.HasValue() || !implements(value.Type()))
        throw Base::ArgumentException(std::string("The value is not ") + what + ".", "value");
    return value.Type()->Ops();
}

const TypeOps& ListOps(const Any& list) {
    const TypeOps& ops = OpsOf(list, &ListView::Implements, "a list");
    if (!ops.length || !ops.getItem) throw Base::ArgumentException("The list cannot be read.", "value");
    return ops;
}

const TypeOps& MapOps(const Any& map) {
    const TypeOps& ops = OpsOf(map, &DictionaryView::Implements, "a dictionary");
    if (!ops.forEachEntry) throw Base::ArgumentException("The dictionary cannot be read.", "value");
    return ops;
}

}  // namespace

bool ListView::Implements(const TypeInfo* type) {
    return type && Interface("System.Collections.IList")->IsAssignableFrom(type);
}

std::size_t ListView::Count(const Any& list) { return ListOps(list).length(list.Data()); }

Any ListView::Item(const Any& list, std::size_t index) {
    const TypeOps& ops = ListOps(list);
    if (index >= ops.length(list.Data())) throw Base::ArgumentOutOfRangeException("index");
    return ops.getItem(list, list.Data(), index);
}

void ListView::RemoveAt(const Any& list, std::int32_t index) {
    const TypeOps& ops = ListOps(list);
    if (!ops.removeAt) throw Base::NotSupportedException("Collection was of a fixed size.");
    // An array refuses whatever the index.
    if (index < 0 && !list.Type()->IsArray()) throw Base::ArgumentOutOfRangeException("index");
    ops.removeAt(list.Data(), static_cast<std::size_t>(index < 0 ? 0 : index));
}

bool DictionaryView::Implements(const TypeInfo* type) {
    return type && Interface("System.Collections.IDictionary")->IsAssignableFrom(type);
}

std::size_t DictionaryView::Count(const Any& map) {
    const TypeOps& ops = MapOps(map);
    if (ops.count) return ops.count(map.Data());
    std::size_t n = 0;
    ops.forEachEntry(map, map.Data(), [&n](const Any&, const Any&) { ++n; });
    return n;
}

void DictionaryView::ForEach(const Any& map, const EntryVisitor& visit) {
    MapOps(map).forEachEntry(map, map.Data(), visit);
}

bool DictionaryView::Remove(const Any& map, const Any& key) {
    const TypeOps& ops = MapOps(map);
    if (!ops.removeKey) throw Base::NotSupportedException("The dictionary is read-only.");
    if (!key.HasValue()) throw Base::ArgumentNullException("key");
    return ops.removeKey(map.Data(), key);
}

}  // namespace Framework::Reflection
