#pragma once
// A reusable record of one dictionary entry in a collection change. The observable
// dictionary takes these records from a pool for each report and resets them to the default
// key and value once its handlers have run: a handler copies Key and Value while it runs.

#include <utility>

#include "core/util/Any.h"
#include "core/util/IKeyValuePairEventArgs.h"
#include "core/util/Registration.h"

namespace Framework::Collections {

template <class TKey, class TValue>
class ObservableDictionary;

template <class TKey, class TValue>
class KeyValuePairEventArgs : public IKeyValuePairEventArgs {
public:
    KeyValuePairEventArgs() = default;

    const TKey& TypedKey() const { return _pair.first; }
    const TValue& TypedValue() const { return _pair.second; }
    Any Key() const override { return Any(_pair.first); }
    Any Value() const override { return Any(_pair.second); }

    static void Reflect(TypeBuilder<KeyValuePairEventArgs>& t) {
        t.Name("Framework.Collections", "KeyValuePairEventArgs`2")
            .template GenericArguments<TKey, TValue>({"TKey", "TValue"})
            .template Implements<IKeyValuePairEventArgs>();
        t.Property("Key", &KeyValuePairEventArgs::TypedKey).Property("Value", &KeyValuePairEventArgs::TypedValue);
    }

private:
    friend class ObservableDictionary<TKey, TValue>;
    // Only the observable dictionary sets the entry.
    void SetPair(std::pair<TKey, TValue> pair) { _pair = std::move(pair); }

    std::pair<TKey, TValue> _pair{};
};

}  // namespace Framework::Collections
