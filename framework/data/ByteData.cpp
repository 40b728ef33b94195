/*
 * Describes the buffer type to the type registry with its Id; Buffer is not registered.
 */
#include "framework/data/ByteData.h"

namespace Framework::Data {

void ByteData::Reflect(TypeBuilder<ByteData>& t) {
    t.Name("Framework.Data", "ByteData").Sealed().Constructor<>().Field("Id", &ByteData::Id);
}

}  // namespace Framework::Data

CELLBLOCK_INSTANTIATE_TYPE(::Framework::Data::ByteData)
