#include "core/util/PackableNull.h"

namespace Varnok::Serialization {

PackableNull& PackableNull::Get() {
    static PackableNull instance;
    return instance;
}

void PackableNull::PackToMessage(MessagePackWriter& writer, const PackingOptions&) const { writer.PackNil(); }

void PackableNull::UnpackFromMessage(MessagePackReader& reader) { reader.ReadNullableBool(); }

}  // namespace Varnok::Serialization
