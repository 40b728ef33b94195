#pragma once
// Small functions of the game client (the simulation keeps its own in Match::Utils): the
// byte form of the room property "Options", a random enumeration value, a map lookup with a
// default and a member-by-member copy. Main thread only.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "core/util/Any.h"
#include "core/util/Registration.h"
#include "platform/engine/Random.h"
#include "sim/state/RuntimeConfig.h"
#include "sim/systems/Utils.h"

namespace Framework {
class PropertyInfo;
}

namespace Game {

class Utils {
public:
    using Bytes = std::vector<std::uint8_t>;

    // The value's bytes as a Bytes value: nothing for nothing; a Match::Cheats as its
    // "Options" record (see internal/CheatsRecord.h). Any other type is an ArgumentException.
    static Framework::Any SerializeToBytes(const Framework::Any& value);
    // The record a value of Bytes holds, boxed (a Match::Cheats, the one record the bytes
    // can hold); nothing when the value is not a byte array or its bytes are not exactly one
    // such record (they come from another client).
    static Framework::Any DeserializeBytes(const Framework::Any& value);
    // The same read into a value of T: T's default (for Match::Cheats every switch off) when
    // nothing is read or the record is not a T.
    template <class T>
    static T DeserializeBytes(const Framework::Any& value) {
        const Framework::Any record = DeserializeBytes(value);
        const T* read = record.HasValue() ? record.TryGet<T>() : nullptr;
        return read != nullptr ? *read : T{};
    }

    // One of the enumeration's values (Match::EnumValues<E>), drawn with the engine's
    // uniform integer in [0, count).
    template <class E>
    static E RandomElement() {
        constexpr auto& values = Match::EnumValues<E>::Values;
        return values[static_cast<std::size_t>(Engine::Random::Range(0, static_cast<std::int32_t>(values.size())))];
    }

    // The value stored for the key, or the default when the key is absent.
    template <class Map, class Key, class Value>
    static Value GetValue(const Map& map, const Key& key, Value defaultValue) {
        if constexpr (requires { map.find(key) != map.end(); }) {
            const auto it = map.find(key);
            return it != map.end() ? Value(it->second) : defaultValue;
        } else {
            Value found{};
            return map.TryGetValue(key, found) ? found : defaultValue;
        }
    }

    // Copies every public instance field, then every property with both a getter and a
    // setter, from source to target by name, as the type registry describes `type`.
    static void CopyAllTo(const Framework::Any& source, const Framework::Any& target, const Framework::TypeInfo* type);
    template <class T>
    static void CopyAllTo(T& source, T& target) {
        CopyAllTo(Framework::Any::Ref(&source), Framework::Any::Ref(&target), Framework::TypeOf<T>());
    }

    // Does nothing.
    static void SetValue(const Framework::PropertyInfo* property, const Framework::Any& value) {
        (void)property;
        (void)value;
    }
};

}  // namespace Game
