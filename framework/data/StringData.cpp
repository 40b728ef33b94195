/*
 * Describes the text holder to the type model, with its content as the single field.
 */
#include "framework/data/StringData.h"

namespace Framework::Data {

void StringData::Reflect(TypeBuilder<StringData>& t) {
    t.Name("Framework.Data", "StringData").Constructor<>().Field("Content", &StringData::Content);
}

}  // namespace Framework::Data

CELLBLOCK_INSTANTIATE_TYPE(::Framework::Data::StringData)
