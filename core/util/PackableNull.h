#pragma once
// A placeholder that packs as nil and reads one item back, a nil or a boolean, discarding it.

#include "core/util/IPackable.h"

namespace Varnok::Serialization {

class PackableNull : public IPackable {
public:
    PackableNull() = default;
    // The one shared placeholder (it has no state).
    static PackableNull& Get();

    void PackToMessage(MessagePackWriter& writer, const PackingOptions& options) const override;
    void UnpackFromMessage(MessagePackReader& reader) override;
};

}  // namespace Varnok::Serialization
