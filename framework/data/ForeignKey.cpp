/*
 * Describes the attribute to the type model, with its base class and its one field.
 */
#include "framework/data/ForeignKey.h"

namespace Framework::Data {

void ForeignKey::Reflect(TypeBuilder<ForeignKey>& t) {
    t.Name("Framework.Data", "ForeignKey").Base<Attribute>().Field("KeyType", &ForeignKey::KeyType);
}

}  // namespace Framework::Data

CELLBLOCK_INSTANTIATE_TYPE(::Framework::Data::ForeignKey)
