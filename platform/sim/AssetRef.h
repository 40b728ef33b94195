#pragma once
// AssetRefT<T>: an asset named by its id inside the frame's plain-data records (0 = none).
// AssetLinkT<T>: an asset named by its GUID inside other assets (empty = none).

#include <cstdint>
#include <string>
#include <type_traits>

#include "platform/sim/BitStream.h"

namespace Lockstep {

class AssetDatabase;

template <class T>
struct AssetRefT {
    int32_t _id = 0;

    static AssetRefT From(const T* asset) {
        AssetRefT ref;
        ref._id = asset != nullptr ? asset->Id() : 0;
        return ref;
    }
    constexpr bool IsValid() const { return _id != 0; }
    // The asset with this id, null for 0 (AssetDatabase::FindById).
    const T* Resolve(const AssetDatabase& database) const;

    constexpr int32_t GetHashCode() const { return _id; }
    // The id as 32 bits.
    void Serialize(BitStream& stream) { stream.Serialize(_id); }

    friend constexpr bool operator==(AssetRefT a, AssetRefT b) = default;
};

template <class T>
struct AssetLinkT {
    std::string Guid;

    bool IsValid() const { return !Guid.empty(); }
    // The asset with this GUID, null when the link is empty (AssetDatabase::FindByGuid).
    const T* Instance(const AssetDatabase& database) const;

    friend bool operator==(const AssetLinkT& a, const AssetLinkT& b) = default;
};

}  // namespace Lockstep
