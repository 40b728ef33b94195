#include "framework/data/LocalizableAttribute.h"

namespace Framework::Data {

void LocalizableAttribute::Reflect(TypeBuilder<LocalizableAttribute>& t) {
    t.Name("Framework.Data", "LocalizableAttribute").Base<Attribute>().Constructor<>();
}

}  // namespace Framework::Data

CELLBLOCK_INSTANTIATE_TYPE(::Framework::Data::LocalizableAttribute)
