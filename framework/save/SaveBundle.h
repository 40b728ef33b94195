#pragma once
// Saved state packed as one MessagePack message: a concrete bundle writes and reads its own
// items (IPackable); ToBytes and ToStream give that message. LastSaved and Dirty are kept
// by the bundle's user and are not packed.

#include <cstdint>
#include <ostream>
#include <vector>

#include "core/util/IPackable.h"

namespace Framework::Save {

class SaveBundle : public Varnok::Serialization::IPackable {
public:
    std::int64_t LastSaved = 0;
    bool Dirty = false;

    // The packed message.
    std::vector<std::uint8_t> ToBytes() const;
    // Appends the packed message to the stream.
    void ToStream(std::ostream& stream) const;
};

}  // namespace Framework::Save
